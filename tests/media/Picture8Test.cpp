/*
 * Draws a generated 8-bit picture onto a surface and compares the result with a reference copy
 * made one pixel at a time. A case gives the source rectangle, the destination and whether value 0
 * is transparent. Shade is the common source of truth: it fills the bitmap behind the picture and
 * also tells the reference loop and the Opaque test what to expect.
 */
#include "media/Picture8.h"

#include <gtest/gtest.h>

#include "fixtures/TestPictures.h"

namespace {

// 37 by 9, with opaque runs of many lengths, fully transparent and fully
// opaque rows, and opaque pixels at both ends of some rows.
int Shade(int x, int y) {
  if (y == 0) return 0;
  if (y == 1) return 1 + x;
  // The largest value is 1 + 36 + 37 * 5 = 222, at x 36 in row 5. Shades therefore fit a byte and
  // never equal the background of 250, and 0 is left to the transparent pixels alone.
  return (x * 5 + y * 3) % 7 < 3 ? 0 : 1 + x + 37 * (y % 6);
}

struct BlitCase {
  const char* name;
  Rect src;
  int dx, dy;
  bool keyed;
};

class Picture8DrawTest : public ::testing::TestWithParam<BlitCase> {};

// Each source pixel inside the picture lands at its offset from src's corner
// when that place is on the surface and the pixel is opaque.
TEST_P(Picture8DrawTest, MatchesAPixelByPixelCopy) {
  const BlitCase& c = GetParam();
  const DecodedBitmap bitmap = DecodeBmp(GreyBmpFile(37, 9, Shade));
  const Picture8 picture(bitmap, GreyPalette(), c.keyed, 0);
  Surface8 surface(50, 20), expected(50, 20);
  surface.Fill(250);
  expected.Fill(250);
  for (int sy = std::max(c.src.top, 0); sy < std::min(c.src.bottom, 9); ++sy)
    for (int sx = std::max(c.src.left, 0); sx < std::min(c.src.right, 37); ++sx) {
      // The offset is taken from src's own corner, not from the clipped one. With src starting at
      // (-3, -2) and drawn at (4, 4), picture pixel (0, 0) lands at (7, 6).
      const int x = c.dx + sx - c.src.left, y = c.dy + sy - c.src.top;
      if (x >= 0 && y >= 0 && x < 50 && y < 20 && (!c.keyed || Shade(sx, sy) != 0))
        expected.Row(y)[x] = std::uint8_t(Shade(sx, sy));
    }
  picture.Draw(surface, c.src, c.dx, c.dy);
  // Comparing whole surfaces also catches pixels written outside the place the picture should
  // cover.
  EXPECT_EQ(surface.Pixels(), expected.Pixels());
}

// Two cases sit exactly on the edge and must leave the surface untouched: at dx 50 the first
// column is just past the right side, and at dy -9 the last of nine rows falls on y -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Picture8DrawTest,
    ::testing::Values(BlitCase{"Inside", {0, 0, 37, 9}, 5, 4, true}, BlitCase{"ClippedLeft", {0, 0, 37, 9}, -13, 2, true},
                      BlitCase{"ClippedRight", {0, 0, 37, 9}, 30, 2, true},
                      BlitCase{"ClippedTopAndBottom", {0, 0, 37, 9}, 1, -4, true},
                      BlitCase{"ClippedBottom", {0, 0, 37, 9}, 1, 15, true},
                      BlitCase{"FrameOfAStrip", {11, 2, 22, 8}, 3, 3, true},
                      BlitCase{"OddFrameClippedBothSides", {3, 0, 36, 9}, -2, 0, true},
                      BlitCase{"SourcePartlyOutsideThePicture", {-3, -2, 40, 12}, 4, 4, true},
                      BlitCase{"OffTheSurface", {0, 0, 37, 9}, 50, 0, true},
                      BlitCase{"AboveTheSurface", {0, 0, 37, 9}, 0, -9, true},
                      BlitCase{"PlainCopy", {0, 0, 37, 9}, -7, 12, false},
                      BlitCase{"PlainFrame", {5, 1, 9, 4}, 2, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Picture8, OpaqueFollowsTheKey) {
  const Picture8 keyed(DecodeBmp(GreyBmpFile(37, 9, Shade)), GreyPalette(), true, 0);
  const Picture8 plain(DecodeBmp(GreyBmpFile(37, 9, Shade)), GreyPalette(), false, 0);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 37; ++x) {
      EXPECT_EQ(keyed.Opaque(x, y), Shade(x, y) != 0) << x << "," << y;
      EXPECT_TRUE(plain.Opaque(x, y));
    }
}

}  // namespace
