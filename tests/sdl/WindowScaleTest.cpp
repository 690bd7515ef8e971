/*
 * Checks FittingScale, which takes the largest whole factor up to the asked one whose window fits
 * the room, and never goes below 1. The window's size reaches it as a callback from factor to
 * size, so one test passes the game's geometry and the other a tiny window that records the
 * factors tried.
 */
#include "backends/sdl/WindowScale.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "fixtures/CaseName.h"

namespace {

struct ScaleCase {
  const char* name;
  int asked;
  PixelSize room;
  int border;  // of the window, on each side
  int expected;
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

// The game window: a 640 x 476 frame below a menu bar of 19 pixels, a
// factor, within its borders.
PixelSize GameWindowAt(int factor, int border) { return {640 * factor + 2 * border, 495 * factor + 2 * border}; }

// Factor 2 without borders needs 1280 x 990, so a room of 1279 or 989 drops to 1. Borders of 2
// make it 1284 wide, too much for 1280. Asked for 16 on 1920 x 1200, factor 3 would need a height
// of 1485, so 2 is left.
const ScaleCase kScales[] = {
    {"scale 1 on a large screen", 1, {1920, 1080}, 0, 1},
    {"scale 2 fits 1280 x 1024", 2, {1280, 1024}, 0, 2},
    {"scale 3 on 1280 x 1024 is lowered to 2", 3, {1280, 1024}, 0, 2},
    {"the largest factor is found, not only one less", 16, {1920, 1200}, 0, 2},
    {"a 4K screen takes scale 4", 4, {3840, 2160}, 0, 4},
    {"exactly the room fits", 2, {1280, 990}, 0, 2},
    {"one pixel too wide does not", 2, {1279, 990}, 0, 1},
    {"one pixel too tall does not", 2, {1280, 989}, 0, 1},
    {"the height decides on a wide, low screen", 3, {2560, 1080}, 0, 2},
    {"the window's borders count", 2, {1280, 1024}, 2, 1},
    {"a screen smaller than scale 1 keeps scale 1", 2, {800, 480}, 0, 1},
    {"nothing known about the screen keeps scale 1", 3, {0, 0}, 0, 1},
};

class FittingScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(FittingScaleTest, TakesTheLargestFactorThatFits) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(FittingScale(c.asked, c.room, [&](int factor) { return GameWindowAt(factor, c.border); }), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, FittingScaleTest, testing::ValuesIn(kScales), CaseName{});

TEST(FittingScaleTest, NeverAsksAboutFactorsAboveTheAskedOne) {
  int largest = 0;
  // Room and window are chosen so that every factor fits; only the asked factor can stop the
  // search.
  FittingScale(3, {100000, 100000}, [&](int factor) {
    largest = std::max(largest, factor);
    return PixelSize{1, 1};
  });
  EXPECT_EQ(largest, 3);
}

}  // namespace
