/*
 * Draws the application icon at each size in kAppIconSizes and judges it by its pixels alone:
 * transparency at the corners and centre, partly clear pixels at the edges, and the number of
 * opaque colours. No reference image is kept, so the drawing may change as long as these traits
 * hold.
 */
#include "AppIcon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

class AppIconTest : public testing::TestWithParam<int> {};

// Alpha is the top byte: 0x80FFFFFF gives 128.
std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

// A tile with rounded corners: clear outside it, opaque in the middle, and
// soft edges between; the ship in many colours on it.
TEST_P(AppIconTest, IsARoundedTileWithTheShipOnIt) {
  const int size = GetParam();
  const std::vector<std::uint32_t> icon = DrawAppIcon(size);
  ASSERT_EQ(icon.size(), std::size_t(size) * size);
  auto at = [&](int x, int y) { return icon[std::size_t(y) * size + x]; };
  for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
    EXPECT_EQ(Alpha(at(x, y)), 0u) << "corner " << x << "," << y;
  EXPECT_EQ(Alpha(at(size / 2, size / 2)), 255u);
  std::set<std::uint32_t> colours;
  int partly = 0;
  for (std::uint32_t pixel : icon) {
    if (Alpha(pixel) == 255) colours.insert(pixel);
    partly += Alpha(pixel) > 0 && Alpha(pixel) < 255;
  }
  EXPECT_GT(partly, 0) << "smooth edges";
  // Small icons have fewer pixels to shade, so below 48 the bar drops to 30.
  EXPECT_GE(colours.size(), std::size_t(size >= 48 ? 100 : 30)) << "more than a flat tile";
}

INSTANTIATE_TEST_SUITE_P(HicolorSizes, AppIconTest, testing::ValuesIn(kAppIconSizes),
                         [](const auto& info) { return std::to_string(info.param) + "px"; });

}  // namespace
