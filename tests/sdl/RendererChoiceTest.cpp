/*
 * Checks two decisions about putting frames on screen as tables of cases: whether a display's
 * refresh can pace the game, and whether frames go through an accelerated renderer or as window
 * pixels. The second takes the GL probe as a callback, so the test can supply its answer and count
 * its calls without touching a real GPU.
 */
#include "backends/sdl/RendererChoice.h"

#include <gtest/gtest.h>

#include "fixtures/CaseName.h"

namespace {

struct RefreshCase {
  const char* name;
  int refreshRate;
  int framesPerSecond;
  bool vsync;
};

void PrintTo(const RefreshCase& c, std::ostream* out) { *out << c.name; }

// One hertz either side still counts as a match, so 59 and 61 pace 60 frames, while 50 does not. A
// multiple is no match either: 120 Hz is refused for 60 frames.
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

// The GL probe is -1 where it must not run at all: it loads the GL.
struct PathCase {
  const char* name;
  RendererChoice choice;
  bool driverNamed;
  bool gpuDevice;
  // 1 has the probe find a real GPU, 0 has it find none, and both expect exactly one call.
  int probeFindsRealGpu;
  FramePath path;
};

void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

const PathCase kPaths[] = {
    {"software asked", RendererChoice::Software, false, true, -1, FramePath::WindowPixels},
    {"accelerated asked", RendererChoice::Accelerated, false, false, -1, FramePath::Accelerated},
    {"a driver named in the environment", RendererChoice::Automatic, true, false, -1, FramePath::Accelerated},
    {"no GPU device loads no GL", RendererChoice::Automatic, false, false, -1, FramePath::WindowPixels},
    {"a real GPU", RendererChoice::Automatic, false, true, 1, FramePath::Accelerated},
    {"a GPU device whose GL is drawn on the CPU", RendererChoice::Automatic, false, true, 0, FramePath::WindowPixels},
};

class FramePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(FramePathTest, PathTakenAndGlProbedOnlyWhereItCanTell) {
  const PathCase& c = GetParam();
  int probes = 0;
  const FramePath path = ChooseFramePath(c.choice, c.driverNamed, c.gpuDevice, [&] {
    ++probes;
    return c.probeFindsRealGpu == 1;
  });
  EXPECT_EQ(path, c.path);
  // A path can come out right after a needless probe, so the calls are counted too: none for -1,
  // one for 0 or 1.
  EXPECT_EQ(probes, c.probeFindsRealGpu < 0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Machines, FramePathTest, testing::ValuesIn(kPaths), CaseName{});

}  // namespace
