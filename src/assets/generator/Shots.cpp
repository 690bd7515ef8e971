#include <cmath>
#include <vector>

#include "Lightning.h"
#include "Noise.h"
#include "Pictures.h"
#include "Rng.h"
#include "Shading.h"

namespace {

// A 19 x 5 tracer: a hot, pointed head and a tail that thins and cools
// behind it. Black is the key, so the tail ends in dark red, not black.
Canvas DrawTracer(Ramp ramp, bool headOnRight) {
  Canvas c(19, 5, fixed::Black);
  for (int i = 0; i < 18; ++i) {
    const int x = headOnRight ? i : 18 - i;
    const double heat = 0.2 + 0.8 * i / 17.0;
    c.Set(x, 2, ramp.Dither(heat, x, 2));
    if (i >= 8 && i < 17) {
      c.Set(x, 1, ramp.Dither(heat - 0.3, x, 1));
      c.Set(x, 3, ramp.Dither(heat - 0.35, x, 3));
    }
    if (i >= 13 && i < 16) {
      c.Set(x, 0, ramp.Dither(heat - 0.55, x, 0));
      c.Set(x, 4, ramp.Dither(heat - 0.6, x, 4));
    }
  }
  const int head = headOnRight ? 17 : 1;
  c.Set(head, 2, ramp.Lightest());
  c.Set(head + (headOnRight ? -1 : 1), 2, ramp.Lightest());
  return c;
}

// The burner's jet, 600 x 67 a frame: narrow at the nozzle on the left,
// billowing wider and cooler towards its end, turbulent along its edges.
Canvas DrawFlameJetFrame(int frame) {
  Canvas c(600, 67, fixed::Magenta);
  const double axis = 33.5;
  c.FillRect(0, 0, 600, 67, [&](int x, int y) {
    const double along = x / 600.0;
    const double n = FractalNoise(x / 14.0 - frame * 2.5, y / 6.0, 4096, 4096, 3, 70);
    const double half = 5 + 28 * std::sqrt(along) * (0.8 + 0.4 * n);
    const double across = std::abs(y + 0.5 - axis) / half;
    if (across >= 1.0 || along > 0.97 - 0.12 * n) return fixed::Magenta;
    const double heat = (1.0 - across) * (1.15 - 0.75 * along) + 0.25 * (n - 0.5);
    return ramp::Fire.Dither(heat, x, y);
  });
  AddOutline(c, fixed::Magenta, ramp::Fire[0]);
  return c;
}

// The shocker's bolt, 300 x 33 a frame: lightning across the whole width.
Canvas DrawLightningFrame(int frame) {
  Canvas c(300, 33, fixed::Magenta);
  Rng rng(80 + std::uint64_t(frame));
  Point from{0, 16};
  for (int x = 40; x <= 300; x += 40) {
    const Point to{double(std::min(x, 299)), 16.0 + rng.Between(-7, 7)};
    // A fainter twin bolt crackles round the main one.
    DrawBolt(c, from, to, {ramp::Violet[7], ramp::Violet[4], 0.3, 3}, rng);
    DrawBolt(c, from, to, {ramp::Electric[7], ramp::Electric[4], 0.22, 2}, rng);
    from = to;
  }
  return c;
}

}  // namespace

std::vector<GeneratedPicture> ShotPictures() {
  return {ListImage("Bounce", BmpFormat::Rle8, DrawTracer(ramp::Fire, true)),
          ListImage("bounce2", BmpFormat::Rle8, DrawTracer(ramp::NeonPink, false)),
          ListImage("bounceh", BmpFormat::Rgb24, DrawFrames(DrawFlameJetFrame, 4, 2400, fixed::Magenta)),
          ListImage("elec", BmpFormat::Indexed8, DrawFrames(DrawLightningFrame, 2, 600, fixed::Magenta))};
}
