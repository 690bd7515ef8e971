
#include "Lettering.h"
#include "Pictures.h"
#include "PlayerShip.h"
#include "Rng.h"
#include "Shading.h"

namespace {

// The title logo, 315 x 78 on a white key; the title scene waves its rows.
Canvas DrawLogo() {
  Canvas c(315, 78, fixed::White);
  const BevelStyle style = TitleLettering();
  DrawBevelledText(c, (315 - TextWidth("ZIBBO RURE", style.scaleX)) / 2 - 1, 8, "ZIBBO RURE", style);
  return c;
}

// The loading card, 442 x 284: the city at dusk under the title, a sun
// right behind where the loading window writes its version label "1,5"
// (x 184..251, y 104..159), and a dark strip along the bottom for its status
// line (y 239) and progress bar (y 257).
Canvas DrawLoadingCard() {
  constexpr int w = 442, h = 284, horizon = 206, strip = 230;
  Canvas c(w, h, 0);
  c.FillRect(0, 0, w, horizon, VerticalRamp(ramp::Sky, 0, horizon, 0.05, 0.95));
  // Stars in the dark upper sky.
  Rng rng(120);
  for (int k = 0; k < 60; ++k) c.Set(rng.Below(w), rng.Below(70), ramp::Sky[rng.Between(10, 15)]);
  // The sun behind the label, with its glow.
  const double sx = 218, sy = 132;
  c.FillEllipse(sx, sy, 78, 52, [&](int x, int y) { return (x + y) % 2 ? ramp::Glow[1] : c.At(x, y); });
  c.FillEllipse(sx, sy, 62, 44, ramp::Glow[2]);
  c.FillEllipse(sx, sy, 50, 50, [&](int x, int y) { return ramp::Gold.Dither(1.05 - 0.5 * (y - (sy - 50)) / 100.0, x, y); });
  for (int k = 0; k < 4; ++k) c.FillRect(160, int(sy) + 24 + 6 * k, 116, 2 + k, ramp::Glow[4]);
  // The skyline against it.
  for (int x = 0; x < w;) {
    const int bw = rng.Between(14, 34), top = rng.Between(150, 196);
    c.FillRect(x, top, bw, strip - top, ramp::Night[1]);
    for (int wy = top + 4; wy < strip - 4; wy += 6)
      for (int wx = x + 3; wx < x + bw - 3; wx += 5)
        if (rng.Below(6) == 0) c.FillRect(wx, wy, 2, 2, ramp::Gold[rng.Between(5, 8)]);
    x += bw + rng.Below(3);
  }
  // Two minarets and a dome, and the ship streaking over them.
  c.FillEllipse(90, 176, 26, 20, ramp::Night[1]);
  for (int mx : {56, 124}) c.FillRect(mx, 128, 5, 80, ramp::Night[1]);
  for (int mx : {56, 124}) c.FillPolygon(std::initializer_list<Point>{{mx - 1.0, 128}, {mx + 2.5, 112}, {mx + 6.0, 128}}, ramp::Night[1]);
  DrawPlayerShip(c, {0.45, 300, 150}, 30, true);
  // The title.
  const BevelStyle style = TitleLettering();
  DrawBevelledText(c, (w - TextWidth("ZIBBO RURE", style.scaleX)) / 2, 18, "ZIBBO RURE", style);
  // The bottom strip.
  c.FillRect(0, strip, w, h - strip, VerticalRamp(ramp::Night, strip, h, 0.45, 0.05));
  c.FillRect(0, strip, w, 1, ramp::Night[9]);
  c.FillRect(0, strip + 1, w, 1, ramp::Night[0]);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> TitlePictures() {
  return {ListImage("Logo", BmpFormat::Indexed8, DrawLogo()),
          {"loading.bmp", BmpFormat::Indexed8, DrawLoadingCard(), MasterPalette()}};
}
