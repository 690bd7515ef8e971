#pragma once
#include <cstdint>
#include <vector>

#include "media/Bitmap.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"

// A picture converted for the 8-bit display: a palette index per pixel and,
// for keyed pictures, a mask byte per pixel (0xFF opaque, 0 transparent) and
// each row's span from its first to its last opaque pixel, so a keyed blit
// selects whole words through the mask and skips transparent margins. A row
// whose span has no hole is copied straight, as an unkeyed row is: the
// street and the sky bands are keyed only along their top edge.
class Picture8 {
 public:
  Picture8() = default;
  // keyRgb is 0x00RRGGBB; pixels of exactly that source colour become
  // transparent when keyed is true.
  Picture8(const DecodedBitmap& bitmap, const PaletteTable& palette, bool keyed, std::uint32_t keyRgb);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Keyed() const { return keyed_; }
  const std::uint8_t* Row(int y) const { return pixels_.data() + std::size_t(y) * width_; }
  bool Opaque(int x, int y) const { return !keyed_ || mask_[std::size_t(y) * width_ + x] != 0; }

  // Whether every pixel of row y from left to right (exclusive) is drawn.
  bool RowSolid(int y, int left, int right) const {
    if (!keyed_) return true;
    const RowSpan& span = rowSpans_[std::size_t(y)];
    return span.solid && span.first <= left && span.end >= right;
  }

  // Copies the part src of this picture to (dx, dy) on dest, clipped to
  // dest, leaving out transparent pixels when keyed.
  void Draw(Surface8& dest, const Rect& src, int dx, int dy) const;

 private:
  int width_ = 0, height_ = 0;
  bool keyed_ = false;
  std::vector<std::uint8_t> pixels_;
  std::vector<std::uint8_t> mask_;
  struct RowSpan {
    int first, end;  // end exclusive; first == end for a row without opaque pixels
    bool solid;      // every pixel from first to end is opaque
  };
  std::vector<RowSpan> rowSpans_;
};
