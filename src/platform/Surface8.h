/*
 * Stores a picture of one byte per pixel in a single block, row after row without padding, so
 * pixel (x, y) lies at y * width + x. Row and At compute that place without a range check, so
 * callers must stay inside Bounds.
 */
#pragma once
#include <cstdint>
#include <vector>

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Overlaps(const Rect& o) const {
    // The comparisons are strict because right and bottom are exclusive: spans 0 to 10 and 10 to
    // 20 touch but share no pixel.
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

// The 8-bit indexed back buffer: every pixel is a palette index.
class Surface8 {
 public:
  Surface8() = default;
  Surface8(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  std::uint8_t* Row(int y) { return pixels_.data() + std::size_t(y) * width_; }
  const std::uint8_t* Row(int y) const { return pixels_.data() + std::size_t(y) * width_; }
  std::uint8_t At(int x, int y) const { return Row(y)[x]; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  void Fill(std::uint8_t index) { pixels_.assign(pixels_.size(), index); }

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
};
