#pragma once
#include <cstdint>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"

// A picture converted for the 8-bit display: a palette index per pixel and,
// for keyed pictures, which pixels are opaque. Opaque pixels are also kept as
// runs per row, so a keyed blit copies spans instead of testing every pixel.
class Picture8 {
 public:
  struct Run {
    std::uint16_t start, length;
  };

  Picture8() = default;
  // keyRgb is 0x00RRGGBB; pixels of exactly that source colour become
  // transparent when keyed is true.
  Picture8(const DecodedBitmap& bitmap, const PaletteTable& palette, bool keyed, std::uint32_t keyRgb);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Keyed() const { return keyed_; }
  const std::uint8_t* Row(int y) const { return pixels_.data() + std::size_t(y) * width_; }
  bool Opaque(int x, int y) const { return !keyed_ || mask_[std::size_t(y) * width_ + x] != 0; }
  const std::vector<Run>& Runs(int y) const { return runs_[std::size_t(y)]; }

  // Copies the part src of this picture to (dx, dy) on dest, clipped to
  // dest, leaving out transparent pixels when keyed.
  void Draw(Surface8& dest, const Rect& src, int dx, int dy) const;

 private:
  int width_ = 0, height_ = 0;
  bool keyed_ = false;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> mask_;
  std::vector<std::vector<Run>> runs_;
};
