/*
 * Checks a converter that turns 8-bit frames into 32-bit pixels through a palette, fitting them to
 * the target's size. It remembers the last frame, palette and target and writes only what differs,
 * so the tests call it repeatedly on one pixel buffer and look at the pixels and the returned row
 * band. Filling the buffer with kPainted between calls shows which pixels a call wrote. The
 * scrolling scenes run many frames through one converter without such a refill, so that leftovers
 * of earlier frames would show.
 */
#include "media/PaletteConverter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::uint32_t kPainted = 0xDEADBEEF;  // what the target held before

PaletteTable Grey() {
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, i, i);
  return palette;
}

PaletteTable Inverted() {
  PaletteTable palette{};
  // No entry equals its grey counterpart, since 255 - i is never i for a whole number, so a pixel
  // left from the other palette cannot pass.
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(255 - i, 255 - i, 255 - i);
  return palette;
}

// An odd width, so a row ends on a pixel without a partner.
Surface8 Gradient(int width, int height, int shift = 0) {
  Surface8 frame(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame.Row(y)[x] = std::uint8_t(x * 7 + y * 13 + shift);
  return frame;
}

struct Pixels {
  Pixels(int width, int height) : width(width), data(std::size_t(width) * height, kPainted) {}
  // The pitch is in bytes: 74 pixels give 296. The target points into data, so it holds only while
  // the vector keeps its storage.
  PixelTarget Target(int height) { return {data.data(), std::ptrdiff_t(width) * 4, width, height}; }
  std::uint32_t At(int x, int y) const { return data[std::size_t(y) * width + x]; }
  int width;
  std::vector<std::uint32_t> data;
};

// Every target pixel is the palette entry of the frame pixel it shows.
void ExpectShows(const Pixels& pixels, const Surface8& frame, const PaletteTable& palette, int scale) {
  for (int y = 0; y < frame.Height() * scale; ++y)
    for (int x = 0; x < frame.Width() * scale; ++x)
      ASSERT_EQ(pixels.At(x, y), palette[frame.At(x / scale, y / scale)]) << "at " << x << ", " << y;
}

TEST(PaletteConverterTest, EveryPixelThroughThePaletteAtEachWholeScale) {
  for (int scale : {1, 2, 3}) {
    SCOPED_TRACE(scale);
    const Surface8 frame = Gradient(37, 11);
    Pixels pixels(37 * scale, 11 * scale);
    PaletteConverter converter;
    const RowBand band = converter.Convert(frame, Grey(), pixels.Target(11 * scale));
    ExpectShows(pixels, frame, Grey(), scale);
    EXPECT_EQ(band.first, 0);
    EXPECT_EQ(band.last, 11 * scale);
  }
}

TEST(PaletteConverterTest, OnlyChangedRowsAreWrittenAndReported) {
  Surface8 frame = Gradient(37, 11);
  Pixels pixels(74, 22);
  PaletteConverter converter;
  converter.Convert(frame, Grey(), pixels.Target(22));
  EXPECT_TRUE(converter.Convert(frame, Grey(), pixels.Target(22)).Empty());

  frame.Row(4)[3] = 200;
  frame.Row(6)[36] = 201;
  // Assigning the same number of elements reuses the storage, so the converter still sees the same
  // target; a new address would make it write everything.
  pixels.data.assign(pixels.data.size(), kPainted);
  const RowBand band = converter.Convert(frame, Grey(), pixels.Target(22));
  // At scale 2, frame row 4 covers target rows 8 and 9, and row 6 covers 12 and 13. The band's
  // last is one past the end, hence 14.
  EXPECT_EQ(band.first, 8);
  EXPECT_EQ(band.last, 14);
  EXPECT_EQ(pixels.At(7, 9), Grey()[200]);
  EXPECT_EQ(pixels.At(73, 13), Grey()[201]);
  EXPECT_EQ(pixels.At(0, 7), kPainted);   // rows left alone
  EXPECT_EQ(pixels.At(0, 10), kPainted);  // an unchanged row inside the band
  EXPECT_EQ(pixels.At(0, 14), kPainted);
}

TEST(PaletteConverterTest, ANewPaletteForgettingOrANewTargetWritesEverything) {
  const Surface8 frame = Gradient(37, 11);
  const PaletteTable inverted = Inverted();
  Pixels pixels(37, 11), other(37, 11);
  PaletteConverter converter;
  converter.Convert(frame, Grey(), pixels.Target(11));

  converter.Convert(frame, inverted, pixels.Target(11));
  ExpectShows(pixels, frame, inverted, 1);

  pixels.data.assign(pixels.data.size(), kPainted);
  // Without this, the unchanged frame, palette and target would leave the painted pixels as they
  // are.
  converter.Forget();
  converter.Convert(frame, inverted, pixels.Target(11));
  ExpectShows(pixels, frame, inverted, 1);

  converter.Convert(frame, inverted, other.Target(11));
  ExpectShows(other, frame, inverted, 1);
}

// A frame the window had no room for yet is still the one on show: shown
// again later, it is converted whole, through its own palette.
TEST(PaletteConverterTest, AFrameKeptUnconvertedIsTheOneShownAgain) {
  const Surface8 first = Gradient(37, 11), kept = Gradient(37, 11, 5);
  const PaletteTable inverted = Inverted();
  Pixels pixels(37, 11);
  PaletteConverter converter;
  converter.Convert(first, Grey(), pixels.Target(11));
  converter.Keep(kept, inverted);
  EXPECT_EQ(converter.Frame().Pixels(), kept.Pixels());
  EXPECT_EQ(converter.Palette(), inverted);

  pixels.data.assign(pixels.data.size(), kPainted);
  // Compared with the kept frame itself no row would differ, so the full band shows that Keep
  // marks the pixels as out of date.
  const RowBand band = converter.Convert(converter.Frame(), converter.Palette(), pixels.Target(11));
  EXPECT_EQ(band.first, 0);
  EXPECT_EQ(band.last, 11);
  ExpectShows(pixels, kept, inverted, 1);
}

TEST(PaletteConverterTest, ATargetSmallerThanTheFrameTakesTheNearestPixel) {
  const Surface8 frame = Gradient(40, 20);
  Pixels pixels(20, 10);
  PaletteConverter converter;
  converter.Convert(frame, Grey(), pixels.Target(10));
  EXPECT_EQ(pixels.At(0, 0), Grey()[frame.At(0, 0)]);
  // Halving takes the pixel at twice the coordinates, here (38, 18) for (19, 9), with no
  // averaging.
  EXPECT_EQ(pixels.At(19, 9), Grey()[frame.At(38, 18)]);
  EXPECT_EQ(pixels.At(5, 3), Grey()[frame.At(10, 6)]);
}

// A scrolling scene: a far band sliding one way, a near band the other, a
// wall of plates moving down or up, sprites over them all, a row of noise;
// each frame is converted into the pixels the last one left, and must come
// out as a conversion from nothing would.
struct Scroll {
  const char* name;
  // A positive side value moves the picture left, since Scene samples at x + frame * side: with 2,
  // what was at x = 10 is at x = 8 a frame later. A negative down moves the wall up.
  int sideFar, sideNear, down;  // pixels a frame
  int scale;
};

void PrintTo(const Scroll& scroll, std::ostream* out) { *out << scroll.name; }

class ScrollingSceneTest : public ::testing::TestWithParam<Scroll> {};

Surface8 Scene(int width, int height, int frame, const Scroll& scroll) {
  Surface8 picture(width, height);
  const auto texture = [](int x, int y) { return std::uint8_t((x * 7 / 3) ^ (y * 5) ^ (x * y % 11)); };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t pixel;
      // The 1000 added for the lower two bands keeps the sampled coordinates positive when they
      // run backwards; below zero, division and remainder would round the other way. At -9 a
      // frame, frame 29 starts at 1000 - 261 = 739.
      if (y < height / 3) pixel = texture(x + frame * scroll.sideFar, y);
      else if (y < 2 * height / 3) pixel = texture(x + frame * scroll.sideNear + 1000, y);
      else pixel = texture(x, y - frame * scroll.down + 1000);
      picture.Row(y)[x] = pixel;
    }
  }
  // Sprites flying across, over the bands and their edges.
  for (int sprite = 0; sprite < 4; ++sprite) {
    const int left = (sprite * 37 + frame * (sprite + 2)) % width, top = (sprite * 23 + frame * 3) % height;
    for (int y = top; y < std::min(height, top + 9); ++y)
      for (int x = left; x < std::min(width, left + 21); ++x) picture.Row(y)[x] = std::uint8_t(200 + sprite);
  }
  // This row jumps 13 down each frame and wraps at the bottom, so frame 5 of a 60-row picture has
  // it in row 5.
  std::uint8_t* noise = picture.Row((frame * 13) % height);
  for (int x = 0; x < width; ++x) noise[x] = std::uint8_t(x * frame * 31 >> 3);
  return picture;
}

TEST_P(ScrollingSceneTest, EveryFrameShowsAsIfConvertedAfresh) {
  const Scroll scroll = GetParam();
  constexpr int kWidth = 400, kHeight = 60;
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, (i * 3) & 0xFF, 255 - i);
  Pixels pixels(kWidth * scroll.scale, kHeight * scroll.scale);
  PaletteConverter converter;
  for (int frame = 0; frame < 30; ++frame) {
    SCOPED_TRACE(frame);
    const Surface8 picture = Scene(kWidth, kHeight, frame, scroll);
    converter.Convert(picture, palette, pixels.Target(kHeight * scroll.scale));
    ExpectShows(pixels, picture, palette, scroll.scale);
    // A failed ASSERT inside ExpectShows leaves only that function, so the loop has to stop
    // itself.
    if (HasFatalFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scrolls, ScrollingSceneTest,
    ::testing::Values(Scroll{"still", 0, 0, 0, 1}, Scroll{"sideways_both_ways", 2, -3, 0, 1},
                      Scroll{"down", 0, 0, 2, 1}, Scroll{"up", 0, 0, -1, 1},
                      Scroll{"everything_at_once", 1, 4, 3, 1}, Scroll{"further_than_is_looked_for", 11, -9, 12, 1},
                      Scroll{"everything_at_scale_two", 3, -2, 1, 2}, Scroll{"up_at_scale_three", 1, 1, -2, 3}),
    [](const ::testing::TestParamInfo<Scroll>& info) { return std::string(info.param.name); });

}  // namespace
