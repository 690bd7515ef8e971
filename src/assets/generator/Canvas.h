#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

struct Point {
  double x = 0, y = 0;
};

// Chooses the palette entry of each pixel a shape covers, so one fill can
// carry shading, dithering or texture.
using Paint = std::function<std::uint8_t(int x, int y)>;
Paint Solid(std::uint8_t entry);

// An 8-bit picture under construction: one master-palette entry per pixel.
// Everything outside the canvas is clipped.
class Canvas {
 public:
  Canvas(int width, int height, std::uint8_t fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  std::uint8_t At(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  void Set(int x, int y, std::uint8_t entry) {
    if (Contains(x, y)) pixels_[std::size_t(y) * width_ + x] = entry;
  }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }

  void FillRect(int x, int y, int w, int h, const Paint& paint);
  void FillRect(int x, int y, int w, int h, std::uint8_t entry) { FillRect(x, y, w, h, Solid(entry)); }
  // Bresenham, both ends included.
  void Line(int x0, int y0, int x1, int y1, std::uint8_t entry);
  // Pixels whose centres lie inside the polygon (even-odd rule).
  void FillPolygon(std::span<const Point> corners, const Paint& paint);
  void FillPolygon(std::span<const Point> corners, std::uint8_t entry) { FillPolygon(corners, Solid(entry)); }
  // A straight stroke of the given width with square ends.
  void Stroke(Point a, Point b, double width, const Paint& paint);
  void Stroke(Point a, Point b, double width, std::uint8_t entry) { Stroke(a, b, width, Solid(entry)); }
  void FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint);
  void FillEllipse(double cx, double cy, double rx, double ry, std::uint8_t entry) {
    FillEllipse(cx, cy, rx, ry, Solid(entry));
  }
  // Copies src to (dx, dy), leaving out its pixels equal to key.
  void Paste(const Canvas& src, int dx, int dy, std::uint8_t key);
  // Passes every pixel through change, which sees its position and entry.
  void Recolour(const std::function<std::uint8_t(int x, int y, std::uint8_t old)>& change);

 private:
  int width_, height_;
  std::vector<std::uint8_t> pixels_;
};
