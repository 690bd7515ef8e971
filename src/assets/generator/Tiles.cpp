#include <algorithm>
#include <cmath>
#include <vector>

#include "Noise.h"
#include "Pictures.h"
#include "Rng.h"
#include "Shading.h"

namespace {

constexpr int kTile = 128;

// Distance on the tile wrapped round as a torus, so shapes continue across
// the edges.
double WrappedDistance(double ax, double ay, double bx, double by) {
  double dx = std::abs(ax - bx), dy = std::abs(ay - by);
  dx = std::min(dx, kTile - dx);
  dy = std::min(dy, kTile - dy);
  return std::sqrt(dx * dx + dy * dy);
}

// "steel": four bolted plates of diamond tread steel with bevelled edges.
Canvas DrawSteel() {
  Canvas c(kTile, kTile, 0);
  const Paint base = Mottled(ramp::Metal, 0.22, 0.36, 8, kTile, kTile, 90);
  c.FillRect(0, 0, kTile, kTile, [&](int x, int y) -> std::uint8_t {
    const int px = x % 64, py = y % 64;
    if (px < 2 || py < 2) return ramp::Metal[7];
    if (px > 61 || py > 61) return ramp::Metal[1];
    // Raised bars, leaning one way and the other in a chequer.
    const int cx = px % 16, cy = py % 16;
    const bool lean = ((px / 16) + (py / 16)) % 2 == 0;
    const int along = lean ? cx - cy : cx + cy - 15;
    const int across = lean ? cx + cy - 15 : cx - cy;
    if (std::abs(along) <= 1 && std::abs(across) <= 6) return along < 0 ? ramp::Metal[8] : along > 0 ? ramp::Metal[1] : ramp::Metal[6];
    return base(x, y);
  });
  for (int y = 6; y < kTile; y += 64)
    for (int x = 6; x < kTile; x += 64)
      for (int dx : {0, 52})
        for (int dy : {0, 52}) {
          c.FillEllipse(x + dx + 0.5, y + dy + 0.5, 3, 3, LitEllipse(ramp::Metal, x + dx + 0.5, y + dy + 0.5, 3, 3, 0.2, 1.0));
          c.Set(x + dx + 2, y + dy + 3, ramp::Metal[1]);
        }
  return c;
}

// "scape": mossy cobbles; the joints between them are the key colour, so
// the end scene's background shows through.
Canvas DrawScape() {
  constexpr std::uint8_t key = fixed::DarkGreen;  // the picture's own key colour takes this entry
  Rng rng(95);
  struct Stone {
    double x, y;
    Ramp ramp;
  };
  std::vector<Stone> stones;
  const Ramp kinds[] = {ramp::Concrete, ramp::Asphalt, ramp::Green, ramp::Concrete};
  for (int gy = 0; gy < 4; ++gy)
    for (int gx = 0; gx < 4; ++gx)
      stones.push_back({gx * 32 + 16 + rng.Between(-9, 9) + (gy % 2) * 8.0, gy * 32 + 16 + rng.Between(-9, 9) + 0.0, kinds[rng.Below(4)]});
  Canvas c(kTile, kTile, key);
  c.Recolour([&](int x, int y, std::uint8_t) {
    double nearest = 1e9, second = 1e9;
    const Stone* stone = nullptr;
    for (const Stone& s : stones) {
      const double d = WrappedDistance(x + 0.5, y + 0.5, s.x, s.y);
      if (d < nearest) {
        second = nearest;
        nearest = d;
        stone = &s;
      } else if (d < second) {
        second = d;
      }
    }
    const double edge = second - nearest;
    if (edge < 2.2) return key;
    // Rounded tops: lighter away from the joints and towards the upper left.
    const double dome = std::min(1.0, edge / 10.0);
    double dx = x + 0.5 - stone->x, dy = y + 0.5 - stone->y;
    if (dx > kTile / 2) dx -= kTile;
    if (dx < -kTile / 2) dx += kTile;
    if (dy > kTile / 2) dy -= kTile;
    if (dy < -kTile / 2) dy += kTile;
    const double facing = -(dx + dy) / 40.0;
    const double grain = FractalNoise(x / 8.0, y / 8.0, 16, 16, 2, 96);
    const double moss = stone->ramp.first == ramp::Green.first ? -0.22 : 0.0;
    return stone->ramp.Dither(moss + 0.15 + 0.35 * dome + 0.2 * facing + 0.25 * (grain - 0.5), x, y);
  });
  return c;
}

}  // namespace

std::vector<GeneratedPicture> TilePictures() {
  return {ListImage("steel", BmpFormat::Indexed8, DrawSteel()),
          ListImage("scape", BmpFormat::Indexed8, DrawScape(), WithKeyColour(MasterPalette(), fixed::DarkGreen, {16, 24, 16}))};
}
