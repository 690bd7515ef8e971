#pragma once
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

// A device-independent bitmap read from a BMP file: 8-bit (plain or RLE8)
// with its 256-entry colour table, 4-bit (plain) with its 16-entry one, or
// 24-bit.
struct DecodedBitmap {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::uint32_t compression = 0;          // 0 plain, 1 RLE8
  std::vector<std::uint32_t> colorTable;  // the file's 4-byte entries (blue, green, red, fourth byte), little-endian
  std::vector<std::uint8_t> indices;      // 4- and 8-bit pictures: top row first
  std::vector<std::uint32_t> rgb;         // every picture: 0x00RRGGBB, top row first

  std::uint32_t RgbAt(int x, int y) const { return rgb[std::size_t(y) * width + x]; }
};

class BitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a whole .bmp file (14-byte file header, 40-byte info header, ...).
DecodedBitmap DecodeBmp(std::span<const std::uint8_t> file);
