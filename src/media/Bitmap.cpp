/*
 * Decodes a BMP file held in memory into top-down pixels. DecodeBmp checks the headers and size
 * first, then picks a branch by depth and compression; indexed pictures fill their indices before
 * mapping them through the colour table to rgb, while 24-bit ones go straight to rgb. Reads are
 * checked against the data's size, and malformed or unsupported input ends in a BitmapError.
 */
#include "media/Bitmap.h"

#include <string>

namespace {

// Builds the number from bytes, lowest first, so neither the machine's byte order nor alignment
// matters.
std::uint32_t Read32(std::span<const std::uint8_t> d, std::size_t at) {
  if (at + 4 > d.size()) throw BitmapError("bitmap truncated");
  return std::uint32_t(d[at]) | std::uint32_t(d[at + 1]) << 8 | std::uint32_t(d[at + 2]) << 16 |
         std::uint32_t(d[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> d, std::size_t at) {
  if (at + 2 > d.size()) throw BitmapError("bitmap truncated");
  return std::uint16_t(d[at] | d[at + 1] << 8);
}

// RLE8 as Windows writes it: runs, literal runs padded to 16 bits, and the
// escapes end-of-line (0), end-of-bitmap (1) and delta (2). Rows go bottom up.
void DecodeRle8(std::span<const std::uint8_t> data, DecodedBitmap& bmp) {
  int x = 0, row = 0;  // row counted from the bottom
  std::size_t i = 0;
  auto put = [&](std::uint8_t value) {
    // Pixels outside the picture are dropped, yet x still advances. A run never wraps into the
    // next row; only an escape changes row.
    if (x < bmp.width && row < bmp.height) bmp.indices[std::size_t(bmp.height - 1 - row) * bmp.width + x] = value;
    ++x;
  };
  // Data that stops without an end-of-bitmap escape is accepted, and pixels not reached keep the 0
  // the caller filled in.
  while (i + 1 < data.size()) {
    const std::uint8_t count = data[i], value = data[i + 1];
    i += 2;
    if (count > 0) {
      // The bytes 3, 7 put three pixels of index 7.
      for (int k = 0; k < count; ++k) put(value);
    } else if (value == 0) {
      x = 0;
      ++row;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      if (i + 1 >= data.size()) throw BitmapError("RLE8 delta truncated");
      // A delta moves right and up in the picture from the current place, leaving the skipped
      // pixels at 0.
      x += data[i];
      row += data[i + 1];
      i += 2;
    } else {
      if (i + value > data.size()) throw BitmapError("RLE8 literal run truncated");
      for (int k = 0; k < value; ++k) put(data[i + k]);
      // A literal run of 5 takes 5 bytes and 1 of padding, so i moves by 6. If the padding is
      // missing at the end of the data, i passes the size and the loop stops.
      i += value + (value & 1);
    }
  }
}

// The colour table after the 40-byte header: the header's count of colours
// used, or every entry the depth allows when that count is 0 or too large.
std::vector<std::uint32_t> ReadColorTable(std::span<const std::uint8_t> file, std::uint32_t entries) {
  // The table has all its entries whatever the file supplies, the rest being 0, so no 8-bit or
  // 4-bit index can fall outside it.
  std::uint32_t used = Read32(file, 46);
  if (used == 0 || used > entries) used = entries;
  std::vector<std::uint32_t> table(entries, 0);
  for (std::uint32_t k = 0; k < used; ++k) table[k] = Read32(file, 54 + 4 * k);
  return table;
}

}  // namespace

DecodedBitmap DecodeBmp(std::span<const std::uint8_t> file) {
  // With 54 bytes present, the header reads below cannot run out of data.
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') throw BitmapError("not a BMP file");
  const std::uint32_t pixelOffset = Read32(file, 10);
  const std::uint32_t headerSize = Read32(file, 14);
  if (headerSize != 40) throw BitmapError("unsupported bitmap header size " + std::to_string(headerSize));
  DecodedBitmap bmp;
  bmp.width = int(Read32(file, 18));
  const int rawHeight = int(Read32(file, 22));
  bmp.bitsPerPixel = Read16(file, 28);
  bmp.compression = Read32(file, 30);
  // Values from 0x80000000 up turn negative as int and are refused here, which includes the
  // negative heights of top-down bitmaps. The upper limit also bounds the memory asked for below.
  if (bmp.width <= 0 || rawHeight <= 0 || bmp.width > 16384 || rawHeight > 16384)
    throw BitmapError("unsupported bitmap size");
  bmp.height = rawHeight;
  const std::size_t pixelCount = std::size_t(bmp.width) * bmp.height;
  bmp.rgb.resize(pixelCount);

  if (bmp.bitsPerPixel == 8) {
    bmp.colorTable = ReadColorTable(file, 256);
    bmp.indices.assign(pixelCount, 0);
    // subspan needs an offset within the file, so this check must come first.
    if (pixelOffset > file.size()) throw BitmapError("bitmap pixel data missing");
    const auto data = file.subspan(pixelOffset);
    if (bmp.compression == 1) {
      DecodeRle8(data, bmp);
    } else if (bmp.compression == 0) {
      // Rows are padded to 4 bytes: a width of 5 gives (5 + 3) & ~3 = 8.
      const std::size_t stride = (std::size_t(bmp.width) + 3) & ~std::size_t(3);
      if (data.size() < stride * bmp.height) throw BitmapError("bitmap pixel data truncated");
      for (int y = 0; y < bmp.height; ++y)
        for (int x = 0; x < bmp.width; ++x)
          bmp.indices[std::size_t(y) * bmp.width + x] = data[stride * (bmp.height - 1 - y) + x];
    } else {
      throw BitmapError("unsupported 8-bit compression");
    }
    // A little-endian entry already has blue lowest and red third, so masking off the fourth byte
    // leaves 0x00RRGGBB.
    for (std::size_t p = 0; p < pixelCount; ++p) bmp.rgb[p] = bmp.colorTable[bmp.indices[p]] & 0xFFFFFF;
  } else if (bmp.bitsPerPixel == 4 && bmp.compression == 0) {
    // Two pixels a byte, the left one in the high nibble.
    bmp.colorTable = ReadColorTable(file, 16);
    bmp.indices.assign(pixelCount, 0);
    if (pixelOffset > file.size()) throw BitmapError("bitmap pixel data missing");
    const auto data = file.subspan(pixelOffset);
    // Rounds the row's bits up to whole 32-bit words: 9 pixels are 36 bits, (36 + 31) / 32 = 2
    // words, 8 bytes.
    const std::size_t stride = (std::size_t(bmp.width) * 4 + 31) / 32 * 4;
    if (data.size() < stride * bmp.height) throw BitmapError("bitmap pixel data truncated");
    for (int y = 0; y < bmp.height; ++y)
      for (int x = 0; x < bmp.width; ++x) {
        const std::uint8_t pair = data[stride * (bmp.height - 1 - y) + std::size_t(x) / 2];
        // Pixel 2 is the high nibble of byte 1, pixel 3 its low nibble.
        bmp.indices[std::size_t(y) * bmp.width + x] = x % 2 ? pair & 0x0F : pair >> 4;
      }
    for (std::size_t p = 0; p < pixelCount; ++p) bmp.rgb[p] = bmp.colorTable[bmp.indices[p]] & 0xFFFFFF;
  } else if (bmp.bitsPerPixel == 24 && bmp.compression == 0) {
    if (pixelOffset > file.size()) throw BitmapError("bitmap pixel data missing");
    const auto data = file.subspan(pixelOffset);
    // Five pixels take 15 bytes, padded to 16.
    const std::size_t stride = (std::size_t(bmp.width) * 3 + 3) & ~std::size_t(3);
    if (data.size() < stride * bmp.height) throw BitmapError("bitmap pixel data truncated");
    for (int y = 0; y < bmp.height; ++y) {
      // The file's last row is the picture's top one, so y = 0 reads row height - 1.
      const std::uint8_t* src = data.data() + stride * (bmp.height - 1 - y);
      for (int x = 0; x < bmp.width; ++x)
        bmp.rgb[std::size_t(y) * bmp.width + x] =
            std::uint32_t(src[3 * x]) | std::uint32_t(src[3 * x + 1]) << 8 | std::uint32_t(src[3 * x + 2]) << 16;
    }
  } else {
    throw BitmapError("unsupported bits per pixel " + std::to_string(bmp.bitsPerPixel));
  }
  return bmp;
}
