/*
 * Hashes lattice points into repeatable values, blends the four around a position, and sums such
 * blends at rising frequency. Indices are wrapped before hashing, so opposite edges of a period
 * read the same corners.
 */
#include "Noise.h"

namespace {

// A C++ remainder keeps the sign: -1 with period 4 gives -1, then 3.
int Wrap(int v, int period) {
  const int m = v % period;
  return m < 0 ? m + period : m;
}

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// The cast truncates towards zero, so -0.5 becomes 0 and is then lowered to -1.
int FloorToInt(double v) {
  const int i = int(v);
  return v < i ? i - 1 : i;
}

}  // namespace

double LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return (h & 0xFFFFFFu) / 16777216.0;
}

double SmoothNoise(double x, double y, int periodX, int periodY, std::uint32_t seed) {
  const int x0 = FloorToInt(x), y0 = FloorToInt(y);
  const double fx = Smooth(x - x0), fy = Smooth(y - y0);
  const int ax = Wrap(x0, periodX), bx = Wrap(x0 + 1, periodX);
  const int ay = Wrap(y0, periodY), by = Wrap(y0 + 1, periodY);
  const double top = LatticeValue(ax, ay, seed) * (1 - fx) + LatticeValue(bx, ay, seed) * fx;
  const double bottom = LatticeValue(ax, by, seed) * (1 - fx) + LatticeValue(bx, by, seed) * fx;
  return top * (1 - fy) + bottom * fy;
}

double FractalNoise(double x, double y, int periodX, int periodY, int octaves, std::uint32_t seed) {
  double sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * SmoothNoise(x, y, periodX, periodY, seed + std::uint32_t(o) * 101u);
    weight += amplitude;
    amplitude *= 0.5;
    x *= 2;
    y *= 2;
    periodX *= 2;
    periodY *= 2;
  }
  // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing restores the range and needs at least one
  // octave.
  return sum / weight;
}
