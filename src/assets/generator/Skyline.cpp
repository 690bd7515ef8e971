#include <functional>

#include "Pictures.h"
#include "Rng.h"

namespace {

// "bck" scrolls tiled behind the street, so it wraps every 1608 pixels; the
// sky above the towers is the key colour and shows the level's sky colour.
constexpr int kBandWidth = 1608, kBandHeight = 121;

// Draws a shape three times, one band width apart, so shapes that cross an
// edge come back in at the other.
void Wrapped(const std::function<void(int offset)>& draw) {
  for (int offset : {-kBandWidth, 0, kBandWidth}) draw(offset);
}

void Tower(Canvas& c, int x, int w, int top, const Paint& paint) {
  Wrapped([&](int o) { c.FillRect(x + o, top, w, kBandHeight - top, paint); });
}

void Mosque(Canvas& c, int x, const Paint& paint) {
  Wrapped([&](int o) {
    const double cx = x + o;
    c.FillRect(int(cx) - 60, 78, 120, kBandHeight - 78, paint);
    c.FillEllipse(cx, 78, 44, 34, paint);                          // the great dome
    c.FillRect(int(cx) - 2, 38, 4, 8, paint);                      // its finial
    for (int side : {-1, 1}) {
      c.FillEllipse(cx + side * 56, 84, 18, 14, paint);            // half domes
      c.FillRect(int(cx) + side * 92 - 3, 22, 7, kBandHeight - 22, paint);  // minarets
      c.FillRect(int(cx) + side * 92 - 5, 48, 11, 3, paint);       // their balconies
      const Point spire[] = {{cx + side * 92 - 4, 22.0}, {cx + side * 92 + 0.5, 4.0}, {cx + side * 92 + 5, 22.0}};
      c.FillPolygon(spire, paint);
    }
  });
}

Canvas DrawFarBand() {
  Canvas c(kBandWidth, kBandHeight, fixed::Red);
  // The farthest row of the city, lost in the haze: only a little darker than the sky.
  const Paint haze = [](int x, int y) { return ramp::Sky.Dither(0.6 - 0.0006 * y, x, y); };
  Rng rng(8);
  for (int x = 0; x < kBandWidth; x += rng.Between(18, 40)) Tower(c, x, rng.Between(22, 46), rng.Between(26, 70), haze);
  Mosque(c, 330, haze);
  Mosque(c, 1210, haze);
  // Nearer blocks, darker, with a few lit windows.
  const Paint near = [](int x, int y) { return ramp::Sky.Dither(0.42 - 0.001 * y, x, y); };
  for (int x = 0; x < kBandWidth; x += rng.Between(30, 70)) {
    const int w = rng.Between(26, 60), top = rng.Between(44, 92);
    Tower(c, x, w, top, near);
    if (rng.Below(3) == 0) Wrapped([&](int o) { c.Line(x + o + w / 2, top, x + o + w / 2, top - 14, ramp::Sky[5]); });
    for (int wy = top + 5; wy < kBandHeight - 4; wy += 6)
      for (int wx = x + 3; wx < x + w - 3; wx += 5)
        if (rng.Below(7) == 0) Wrapped([&](int o) { c.FillRect(wx + o, wy, 2, 2, ramp::Gold[rng.Between(6, 9)]); });
  }
  c.FillRect(0, kBandHeight - 6, kBandWidth, 6, ramp::Sky[4]);
  return c;
}

// The setting sun: a glowing disk cut by bands of sky, in a halo that fades
// into the evening.
Canvas DrawSun() {
  Canvas c(147, 60, fixed::Red);
  const double cx = 73.5, cy = 33;
  const std::uint8_t halo[] = {ramp::Sky[13], ramp::Sky[14], ramp::Sky[15], ramp::Glow[1], ramp::Glow[3]};
  for (int ring = 0; ring < 5; ++ring) {
    const double grow = 5 - ring;
    c.FillEllipse(cx, cy, 26 + grow * 9, 24 + grow * 1.2, [&](int x, int y) {
      return (x + y) % 2 == 0 && ring == 0 ? fixed::Red : halo[ring];
    });
  }
  c.FillEllipse(cx, cy, 25, 24, [&](int x, int y) {
    const double down = (y - (cy - 24)) / 48.0;
    return down < 0.3 ? ramp::Gold.Dither(1.0 - 0.6 * down, x, y) : ramp::Glow.Dither(1.05 - 0.6 * down, x, y);
  });
  // Bands across the lower half, thicker towards the bottom.
  for (int k = 0; k < 5; ++k) {
    const int y = int(cy) + 2 + k * 5;
    c.FillRect(40, y, 68, 1 + k / 2, ramp::Glow[3]);
  }
  return c;
}

}  // namespace

std::vector<GeneratedPicture> SkylinePictures() {
  return {ListImage("sun", BmpFormat::Indexed8, DrawSun()), ListImage("bck", BmpFormat::Indexed8, DrawFarBand())};
}
