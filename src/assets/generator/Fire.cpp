/*
 * Paints fire and smoke onto a canvas pixel by pixel. Each function fills a rectangle through a
 * callback that either returns the pixel already there, leaving it as it was, or a dithered ramp
 * entry. Noise decides where the shape ends, so the same seed and arguments give the same picture.
 */
#include "Fire.h"

#include <cmath>

#include "MasterPalette.h"
#include "MathConstants.h"
#include "Noise.h"

namespace {

// Distance from the centre as a share of the radius, roughened by noise.
double RaggedDistance(int x, int y, double cx, double cy, double radius, std::uint32_t seed) {
  const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / radius;
  const double n = SmoothNoise(x / 3.0, y / 3.0, 4096, 4096, seed);
  // For noise between 0 and 1 the shift is at most 0.225, so a drawn pixel lies within 1.225
  // radii; the 1.3 reach used below has to stay above that.
  return d + 0.45 * (n - 0.5);
}

}  // namespace

void DrawFireball(Canvas& canvas, double cx, double cy, double radius, double heat, std::uint32_t seed) {
  const double reach = radius * 1.3;
  canvas.FillRect(int(cx - reach), int(cy - reach), int(2 * reach) + 2, int(2 * reach) + 2, [&](int x, int y) {
    const double d = RaggedDistance(x, y, cx, cy, radius, seed);
    if (d >= 1.0) return canvas.At(x, y);
    // At heat 1 the core clamps to the lightest entry and the rim falls to 0.15.
    return ramp::Fire.Dither(heat * (1.15 - d), x, y);
  });
}

void DrawSmoke(Canvas& canvas, double cx, double cy, double radius, double density, std::uint32_t seed) {
  const double reach = radius * 1.3;
  canvas.FillRect(int(cx - reach), int(cy - reach), int(2 * reach) + 2, int(2 * reach) + 2, [&](int x, int y) {
    const double d = RaggedDistance(x, y, cx, cy, radius, seed);
    if (d >= 1.0 || LatticeValue(x, y, seed) > density + 0.3) return canvas.At(x, y);
    return ramp::Grey.Dither(0.35 - 0.3 * d - 0.12 * (y - cy) / radius, x, y);
  });
}

void DrawFlames(Canvas& canvas, int x, int y, int w, int h, double height, double phase, std::uint32_t seed) {
  canvas.FillRect(x, y, w, h, [&](int px, int py) {
    const double u = (px + 0.5 - x) / w, up = (y + h - py - 0.5) / h;
    // Tongues: a ridge profile that is highest in the middle, cut by noise
    // that rises through the flame as the phase advances.
    const double profile = std::sin(kPi * u) * (0.75 + 0.25 * std::sin(u * 19.0 + phase * 2.0));
    const double n = SmoothNoise(px / 5.0, py / 7.0 + phase * 3.0, 4096, 4096, seed);
    const double top = height * profile * (0.75 + 0.5 * n);
    // Also catches a top of zero, so the division below is safe from it.
    if (up >= top) return canvas.At(px, py);
    return ramp::Fire.Dither(1.1 - up / top, px, py);
  });
}
