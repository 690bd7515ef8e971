#include "platform/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include "CaseName.h"

namespace {

struct RefreshCase {
  const char* name;
  int refreshRate;
  int framesPerSecond;
  bool vsync;
};

void PrintTo(const RefreshCase& c, std::ostream* out) { *out << c.name; }

const RefreshCase kRefreshes[] = {
    {"60 Hz paces 60 frames", 60, 60, true},
    {"59.94 Hz said as 59 paces 60 frames", 59, 60, true},
    {"61 Hz is near enough", 61, 60, true},
    {"144 Hz would run the game too fast", 144, 60, false},
    {"120 Hz would run it twice as fast", 120, 60, false},
    {"50 Hz would run it too slow", 50, 60, false},
    {"an unknown rate never paces", 0, 60, false},
    {"a rate asked for that the display has", 144, 144, true},
    {"30 frames on a 60 Hz display are our own beat", 60, 30, false},
};

class RefreshTest : public testing::TestWithParam<RefreshCase> {};

TEST_P(RefreshTest, VsyncOnlyWhereTheRefreshIsTheFrameRate) {
  const RefreshCase& c = GetParam();
  EXPECT_EQ(RefreshKeepsTheBeat(c.refreshRate, c.framesPerSecond), c.vsync);
}

INSTANTIATE_TEST_SUITE_P(Displays, RefreshTest, testing::ValuesIn(kRefreshes), CaseName{});

}  // namespace
