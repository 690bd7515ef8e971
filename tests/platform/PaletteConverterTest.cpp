/*
 * Converts 8-bit frames to 32-bit pixels through a palette and checks both the pixels and the band
 * of rows reported as written. The converter remembers its last call, so the tests hand it the
 * same frame, palette and target again and change one thing at a time. Filling the target with a
 * marker value beforehand shows which rows were really written.
 */
#include "platform/PaletteConverter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kPainted = 0xDEADBEEF;  // what the target held before

// Each index gets its own shade, so a pixel looked up through the wrong index shows up as a
// mismatch.
PaletteTable Grey() {
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, i, i);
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
  // Inside the initializers, width means the parameter, not the member.
  Pixels(int width, int height) : width(width), data(std::size_t(width) * height, kPainted) {}
  // The pitch is in bytes, four to a pixel. The target points into data, so it is good only while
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
    // A new converter for each scale has nothing to compare with, so the band must cover the whole
    // target. Its last row is exclusive.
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

  // At scale 2, frame row 4 covers target rows 8 and 9, and row 6 covers 12 and 13, so the band
  // runs from 8 up to but not including 14.
  frame.Row(4)[3] = 200;
  frame.Row(6)[36] = 201;
  // Assigning the same number of pixels keeps the storage, so the converter still sees the target
  // it knows and has no reason to write all of it.
  pixels.data.assign(pixels.data.size(), kPainted);
  const RowBand band = converter.Convert(frame, Grey(), pixels.Target(22));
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
  PaletteTable inverted{};
  for (int i = 0; i < 256; ++i) inverted[std::size_t(i)] = MakeEntry(255 - i, 255 - i, 255 - i);
  Pixels pixels(37, 11), other(37, 11);
  PaletteConverter converter;
  converter.Convert(frame, Grey(), pixels.Target(11));

  converter.Convert(frame, inverted, pixels.Target(11));
  ExpectShows(pixels, frame, inverted, 1);

  pixels.data.assign(pixels.data.size(), kPainted);
  // Frame, palette and target are the same as in the last call, so without this the repainted
  // target would keep its marker pixels.
  converter.Forget();
  converter.Convert(frame, inverted, pixels.Target(11));
  ExpectShows(pixels, frame, inverted, 1);

  // The other target has the same size and differs only in its memory.
  converter.Convert(frame, inverted, other.Target(11));
  ExpectShows(other, frame, inverted, 1);
}

TEST(PaletteConverterTest, ATargetSmallerThanTheFrameTakesTheNearestPixel) {
  const Surface8 frame = Gradient(40, 20);
  Pixels pixels(20, 10);
  PaletteConverter converter;
  converter.Convert(frame, Grey(), pixels.Target(10));
  EXPECT_EQ(pixels.At(0, 0), Grey()[frame.At(0, 0)]);
  // The target is half the frame's size, so (19, 9) shows frame pixel (38, 18), taken as it is and
  // not averaged with its neighbours.
  EXPECT_EQ(pixels.At(19, 9), Grey()[frame.At(38, 18)]);
  EXPECT_EQ(pixels.At(5, 3), Grey()[frame.At(10, 6)]);
}

}  // namespace
