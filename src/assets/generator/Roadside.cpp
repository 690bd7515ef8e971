#include <cmath>

#include "MathConstants.h"
#include "Noise.h"
#include "Pictures.h"
#include "PixelFont.h"
#include "Rng.h"
#include "Shading.h"

namespace {

// "trf": a traffic light on its pole. Only its top 155 rows show above the
// bottom of the screen, so the lamps sit high.
Canvas DrawTrafficLight() {
  constexpr std::uint8_t key = fixed::White;
  Canvas c(48, 202, key);
  c.FillRect(20, 96, 9, 106, LitCylinder(ramp::Grey, 20, 9, 0.15, 0.85));
  for (int y = 150; y < 202; y += 12) c.FillRect(20, y, 9, 5, LitCylinder(ramp::Gold, 20, 9, 0.3, 0.9));
  // A street name plate on a bracket.
  c.FillRect(4, 112, 41, 15, ramp::SignBlue[2]);
  c.FillRect(5, 113, 39, 13, ramp::Concrete[11]);
  c.FillRect(6, 114, 37, 11, ramp::SignBlue[3]);
  DrawText(c, 8, 116, "CADDE", 1, 1, Solid(ramp::Concrete[11]));
  // The housing with three lamps under their visors: red is lit.
  c.FillRect(9, 4, 30, 94, HorizontalRamp(ramp::Night, 9, 39, 0.75, 0.2));
  c.FillRect(9, 4, 30, 2, ramp::Night[9]);
  c.FillRect(16, 0, 16, 5, ramp::Night[5]);
  const Ramp lamps[] = {ramp::Red, ramp::Gold, ramp::Green};
  for (int k = 0; k < 3; ++k) {
    const double cy = 20 + 29 * k;
    const bool lit = k == 0;
    if (lit) c.FillEllipse(24, cy, 12, 12, ramp::Red[3]);
    c.FillEllipse(24, cy, 9, 9, lit ? LitEllipse(ramp::Red, 24, cy, 9, 9, 0.55, 1.0) : LitEllipse(lamps[k], 24, cy, 9, 9, 0.0, 0.35));
    if (lit) c.FillEllipse(21, cy - 3, 3, 2, ramp::Red[9]);
    const Point visor[] = {{12, cy - 12}, {36, cy - 12}, {40, cy - 6}, {34, cy - 9}, {14, cy - 9}, {8, cy - 6}};
    c.FillPolygon(visor, ramp::Night[1]);
  }
  AddOutline(c, key, ramp::Night[0]);
  return c;
}

// "tree": a plane tree in full leaf, from its crown down to a grated pit.
Canvas DrawTree() {
  constexpr std::uint8_t key = fixed::Aqua;  // stands for the tree's own key colour
  Canvas c(143, 360, key);
  // Trunk and limbs.
  const Paint bark = [](int x, int y) {
    return ramp::Wood.Dither(0.25 + 0.35 * LatticeValue(x / 3, y / 7, 12) + ((x + y / 5) % 7 == 0 ? -0.2 : 0.0), x, y);
  };
  c.FillPolygon(std::initializer_list<Point>{{60, 180}, {82, 180}, {86, 350}, {92, 358}, {50, 358}, {56, 350}}, bark);
  c.Stroke({70, 210}, {28, 120}, 8, bark);
  c.Stroke({74, 200}, {116, 110}, 8, bark);
  c.Stroke({71, 190}, {70, 80}, 9, bark);
  c.FillRect(60, 200, 4, 150, ramp::Wood[6]);  // light down the left of the trunk
  // The crown: clumps of leaves from the back (dark) to the front (lit),
  // each with a ragged edge and leaves in little 2 x 2 flecks.
  Rng rng(13);
  for (int layer = 0; layer < 4; ++layer) {
    for (int k = 0; k < 20; ++k) {
      const double a = rng.Unit() * 2 * kPi, d = std::sqrt(rng.Unit());
      const double cx = 71 + std::cos(a) * d * (52 - layer * 9), cy = 108 + std::sin(a) * d * (88 - layer * 16);
      const double r = rng.Between(13, 21) - layer * 2;
      const double lo = 0.03 + 0.08 * layer, hi = 0.3 + 0.16 * layer;
      const Paint lit = LitEllipse(ramp::Green, cx, cy, r * 1.2, r, lo, hi);
      const std::uint32_t seed = 14 + std::uint32_t(layer * 20 + k);
      c.FillRect(int(cx - r * 1.6), int(cy - r * 1.4), int(r * 3.2) + 2, int(r * 2.8) + 2, [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / (r * 1.2), dy = (y + 0.5 - cy) / r;
        const double ragged = std::sqrt(dx * dx + dy * dy) + 0.45 * (SmoothNoise(x / 3.0, y / 3.0, 4096, 4096, seed) - 0.5);
        if (ragged >= 1.0) return c.At(x, y);
        const double fleck = 0.2 * (LatticeValue(x / 2, y / 2, seed) - 0.5);
        const std::uint8_t shade = lit(x, y);
        return ramp::Green[shade - ramp::Green.first + (fleck > 0.06 ? 1 : fleck < -0.06 ? -1 : 0)];
      });
    }
  }
  // The grate round its foot.
  c.FillRect(28, 352, 88, 8, ramp::Grey[3]);
  for (int x = 30; x < 114; x += 4) c.FillRect(x, 353, 2, 6, ramp::Grey[7]);
  AddOutline(c, key, ramp::Green[0]);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> RoadsidePictures() {
  return {ListImage("trf", BmpFormat::Indexed8, DrawTrafficLight()),
          ListImage("tree", BmpFormat::Indexed8, DrawTree(), WithKeyColour(MasterPalette(), fixed::Aqua, {132, 255, 255}))};
}
