/*
 * Draws shapes into a flat, row-by-row array of palette entries. Lines and pastes clip by sending
 * each pixel through Set, while the fills cut their ranges to the canvas first and then write
 * directly, so those bounds are what keeps them inside the array. Stroke only works out corners
 * and leaves the filling to FillPolygon. A paint is asked for a pixel's entry before that pixel is
 * written, so it may read what lies underneath, as the glow in the shock picture does.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Paint Solid(std::uint8_t entry) {
  // The entry is captured by value, so the paint stays valid after this call returns.
  return [entry](int, int) { return entry; };
}

Canvas::Canvas(int width, int height, std::uint8_t fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

void Canvas::FillRect(int x, int y, int w, int h, const Paint& paint) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int py = y0; py < y1; ++py)
    for (int px = x0; px < x1; ++px) pixels_[std::size_t(py) * width_ + px] = paint(px, py);
}

void Canvas::Line(int x0, int y0, int x1, int y1, std::uint8_t entry) {
  const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is held negative, so one running error serves both axes; a step may move along x, y or
  // both, which covers all directions.
  int error = dx + dy;
  for (;;) {
    Set(x0, y0, entry);
    if (x0 == x1 && y0 == y1) return;
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void Canvas::FillPolygon(std::span<const Point> corners, const Paint& paint) {
  if (corners.size() < 3) return;
  double top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<double> crossings;
  for (int y = std::max(0, int(std::floor(top))); y <= std::min(height_ - 1, int(std::ceil(bottom))); ++y) {
    const double cy = y + 0.5;
    crossings.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const Point& a = corners[i];
      const Point& b = corners[(i + 1) % corners.size()];
      // Counting an end at exactly cy on one side only makes a corner shared by two edges count
      // properly, keeps the crossings even in number, and skips level edges, which would divide by
      // zero.
      if ((a.y <= cy) != (b.y <= cy)) crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      // A pixel belongs to the span if its centre is at or after the first crossing and before the
      // second. Crossings at 2.3 and 5.5 give pixels 2 to 4, with centres 2.5 to 4.5. Shapes that
      // share an edge therefore neither overlap nor leave a gap.
      const int from = std::max(0, int(std::ceil(crossings[i] - 0.5)));
      const int to = std::min(width_ - 1, int(std::ceil(crossings[i + 1] - 0.5)) - 1);
      for (int x = from; x <= to; ++x) pixels_[std::size_t(y) * width_ + x] = paint(x, y);
    }
  }
}

void Canvas::Stroke(Point a, Point b, double width, const Paint& paint) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  // Without a direction the normal below would divide by zero, so a stroke of no length becomes a
  // square dot.
  if (length == 0) {
    FillRect(int(a.x - width / 2), int(a.y - width / 2), int(width + 0.5), int(width + 0.5), paint);
    return;
  }
  const double nx = -dy / length * width / 2, ny = dx / length * width / 2;
  // Each end reaches a quarter of the width further: a stroke of width 4 from x = 0 to 10 covers
  // -1 to 11.
  const double ex = dx / length * width / 4, ey = dy / length * width / 4;
  const Point quad[] = {{a.x + nx - ex, a.y + ny - ey},
                        {b.x + nx + ex, b.y + ny + ey},
                        {b.x - nx + ex, b.y - ny + ey},
                        {a.x - nx - ex, a.y - ny - ey}};
  FillPolygon(quad, paint);
}

void Canvas::FillEllipse(double cx, double cy, double rx, double ry, const Paint& paint) {
  if (rx <= 0 || ry <= 0) return;
  const int y0 = std::max(0, int(std::floor(cy - ry))), y1 = std::min(height_ - 1, int(std::ceil(cy + ry)));
  const int x0 = std::max(0, int(std::floor(cx - rx))), x1 = std::min(width_ - 1, int(std::ceil(cx + rx)));
  for (int y = y0; y <= y1; ++y) {
    const double ny = (y + 0.5 - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const double nx = (x + 0.5 - cx) / rx;
      if (nx * nx + ny * ny <= 1.0) pixels_[std::size_t(y) * width_ + x] = paint(x, y);
    }
  }
}

void Canvas::Paste(const Canvas& src, int dx, int dy, std::uint8_t key) {
  for (int y = 0; y < src.height_; ++y)
    for (int x = 0; x < src.width_; ++x) {
      const std::uint8_t v = src.At(x, y);
      if (v != key) Set(dx + x, dy + y, v);
    }
}

void Canvas::Recolour(const std::function<std::uint8_t(int x, int y, std::uint8_t old)>& change) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      // The change is made in place, so a function that also reads this canvas finds the pixels
      // above and to the left already changed.
      std::uint8_t& p = pixels_[std::size_t(y) * width_ + x];
      p = change(x, y, p);
    }
}
