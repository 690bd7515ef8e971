/*
 * Builds paints, functions from a pixel to a palette entry, that turn position, light or noise
 * into a place on a ramp, and adds helpers for outlines and frame strips. The paints capture their
 * arguments by value, so they outlive the call that made them.
 */
#include "Shading.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

Paint VerticalRamp(Ramp ramp, double y0, double y1, double t0, double t1) {
  // Adding 0.5 samples the pixel's centre: from 0 to 10, row 0 lies at 0.05 of the span and row 9
  // at 0.95.
  return [=](int x, int y) { return ramp.Dither(t0 + (t1 - t0) * (y + 0.5 - y0) / (y1 - y0), x, y); };
}

Paint HorizontalRamp(Ramp ramp, double x0, double x1, double t0, double t1) {
  return [=](int x, int y) { return ramp.Dither(t0 + (t1 - t0) * (x + 0.5 - x0) / (x1 - x0), x, y); };
}

Paint LitEllipse(Ramp ramp, double cx, double cy, double rx, double ry, double lo, double hi) {
  return [=](int x, int y) {
    const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
    // Height of a unit sphere over this point; the max keeps the root real beyond the rim.
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Light from the upper left and a little in front.
    const double light = std::max(0.0, -0.5 * nx - 0.55 * ny + 0.67 * nz);
    return ramp.Dither(lo + (hi - lo) * light, x, y);
  };
}

Paint LitCylinder(Ramp ramp, double left, double width, double lo, double hi) {
  return [=](int x, int y) {
    const double nx = std::clamp(2.0 * (x + 0.5 - left) / width - 1.0, -1.0, 1.0);
    // Peaks at 1 where nx is -0.6, a fifth of the way across.
    const double light = std::max(0.0, -0.6 * nx + 0.8 * std::sqrt(1.0 - nx * nx));
    return ramp.Dither(lo + (hi - lo) * light, x, y);
  };
}

Paint Mottled(Ramp ramp, double lo, double hi, double cell, int periodX, int periodY, std::uint32_t seed) {
  // Tiling needs a whole number of cells, at least one: period 100 with cell 30 gives 3.
  const int cellsX = std::max(1, int(std::lround(periodX / cell)));
  const int cellsY = std::max(1, int(std::lround(periodY / cell)));
  return [=](int x, int y) {
    const double n = FractalNoise(x * double(cellsX) / periodX, y * double(cellsY) / periodY, cellsX, cellsY, 3, seed);
    return ramp.Dither(lo + (hi - lo) * n, x, y);
  };
}

void AddOutline(Canvas& canvas, std::uint8_t key, std::uint8_t outline) {
  const Canvas before = canvas;
  auto solid = [&](int x, int y) {
    if (!before.Contains(x, y)) return false;
    const std::uint8_t v = before.At(x, y);
    return v != key && v != outline;
  };
  canvas.Recolour([&](int x, int y, std::uint8_t old) {
    if (old != key) return old;
    const bool touches = solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1);
    return touches ? outline : old;
  });
}

Canvas DrawFrames(const std::function<Canvas(int frame)>& draw, int count, int stripWidth, std::uint8_t key) {
  // Frame 0 is drawn whatever the count, and its width sets the spacing of the others.
  Canvas first = draw(0);
  Canvas strip(stripWidth, first.Height(), key);
  strip.Paste(first, 0, 0, key);
  for (int f = 1; f < count; ++f) strip.Paste(draw(f), f * first.Width(), 0, key);
  return strip;
}
