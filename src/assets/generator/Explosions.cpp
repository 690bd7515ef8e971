#include <algorithm>
#include <cmath>
#include <vector>

#include "Fire.h"
#include "Lightning.h"
#include "MathConstants.h"
#include "Pictures.h"
#include "Rng.h"
#include "Shading.h"

namespace {

// The classic blast, 48 x 32: a flash, a fireball, its breaking up, smoke.
// The key is black, so the darkest fire stays a deep red.
Canvas DrawBlastFrame(int frame) {
  Canvas c(48, 32, fixed::Black);
  const double cx = 24, cy = 16;
  switch (frame) {
    case 0:
      DrawFireball(c, cx, cy, 7, 1.0, 1);
      for (int k = 0; k < 8; ++k) {
        const double a = k * kPi / 4;
        c.Stroke({cx + 6 * std::cos(a), cy + 6 * std::sin(a)}, {cx + 12 * std::cos(a), cy + 10 * std::sin(a)}, 1, ramp::Fire[11]);
      }
      break;
    case 1:
      DrawFireball(c, cx, cy, 13, 0.95, 2);
      break;
    case 2:
      DrawSmoke(c, cx - 7, cy - 4, 8, 0.9, 3);
      DrawFireball(c, cx + 2, cy + 1, 12, 0.7, 4);
      DrawFireball(c, cx - 10, cy + 5, 6, 0.6, 5);
      break;
    default:
      DrawSmoke(c, cx - 8, cy - 3, 10, 0.6, 6);
      DrawSmoke(c, cx + 8, cy, 9, 0.55, 7);
      DrawFireball(c, cx + 3, cy + 4, 5, 0.45, 8);
      break;
  }
  return c;
}

// An enemy caught by the burner, 65 x 82: flames take hold, roar up, and
// sink to embers under a last puff of smoke.
Canvas DrawBurnFrame(int frame) {
  Canvas c(65, 82, fixed::Magenta);
  const double heights[] = {0.3, 0.6, 0.9, 1.0, 0.95, 0.75, 0.45, 0.2};
  if (frame >= 4) {  // smoke billows off the tips as the fire dies
    const double r = 9 + 2 * (frame - 4);
    DrawSmoke(c, 32, std::max(r + 2, 82 - 70 * heights[frame] - 0.6 * r), r, 0.8, 40 + std::uint32_t(frame));
  }
  DrawFlames(c, 2, 4, 61, 78, heights[frame], frame * 0.9, 30);
  for (int k = 0; k < 6; ++k) {  // sparks
    Rng rng(50 + std::uint64_t(frame * 6 + k));
    c.FillRect(rng.Between(8, 56), rng.Between(4, int(82 - 60 * heights[frame])), 1, 2, ramp::Fire[12]);
  }
  AddOutline(c, fixed::Magenta, ramp::Fire[0]);
  return c;
}

// An enemy struck by the shocker, 102 x 129: a crackling ball of charge
// with bolts leaping out of it.
Canvas DrawShockFrame(int frame) {
  constexpr std::uint8_t key = fixed::Magenta;  // the picture's own key colour takes this entry
  Canvas c(102, 129, key);
  const Point centre{51, 64.5};
  Rng rng(60 + std::uint64_t(frame));
  const double reach = frame == 2 ? 34 : 46;
  for (int k = 0; k < 7 - 2 * frame / 2; ++k) {
    const double a = rng.Unit() * 2 * kPi;
    const Point end{centre.x + std::cos(a) * reach * (0.7 + 0.3 * rng.Unit()), centre.y + std::sin(a) * reach * 1.25 * (0.7 + 0.3 * rng.Unit())};
    DrawBolt(c, centre, end, {ramp::Electric[7], k % 2 ? ramp::Violet[6] : ramp::Electric[4], 0.3, 3}, rng);
  }
  const double r = frame == 1 ? 18 : frame == 0 ? 13 : 9;
  // A glow of charge, thinning out to a dither at its edge.
  c.FillEllipse(centre.x, centre.y, r + 8, r + 8, [&](int x, int y) { return (x + y) % 2 ? ramp::Violet[5] : c.At(x, y); });
  c.FillEllipse(centre.x, centre.y, r + 4, r + 4, ramp::Violet[6]);
  c.FillEllipse(centre.x, centre.y, r, r, [&](int x, int y) {
    const double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y) / r;
    return ramp::Electric.Dither(1.15 - d * 0.9, x, y);
  });
  return c;
}

}  // namespace

std::vector<GeneratedPicture> ExplosionPictures() {
  return {ListImage("Explosion", BmpFormat::Rle8, DrawFrames(DrawBlastFrame, 4, 192, fixed::Black)),
          ListImage("Burn", BmpFormat::Rgb24, DrawFrames(DrawBurnFrame, 8, 520, fixed::Magenta)),
          ListImage("shock", BmpFormat::Indexed8, DrawFrames(DrawShockFrame, 3, 306, fixed::Magenta),
                    WithKeyColour(MasterPalette(), fixed::Magenta, {239, 0, 247}))};
}
