#include <cmath>

#include "Noise.h"
#include "Pictures.h"
#include "PixelFont.h"
#include "Rng.h"
#include "Shading.h"

namespace {

constexpr std::uint8_t kKey = fixed::Magenta;

// "butted", shown before level 3: a battered enamel street sign on two
// posts. Frame 1 is the same sign after a burst of fire has hit it.
Canvas DrawSignFrame(int frame) {
  Canvas c(334, 164, kKey);
  for (int px : {70, 256}) c.FillRect(px, 110, 10, 54, LitCylinder(ramp::Grey, px, 10, 0.15, 0.85));
  // The plate: rounded corners, a white rim, blue enamel with a sheen.
  const Point corners[] = {{8, 6}, {326, 6}, {326, 118}, {8, 118}};
  c.FillRect(8, 6, 318, 112, ramp::Concrete[11]);
  c.FillRect(14, 12, 306, 100, [](int x, int y) {
    const double sheen = 0.55 + 0.25 * std::exp(-std::pow((x - y * 1.5 - 60) / 40.0, 2));
    return ramp::SignBlue.Dither(sheen - 0.2 * y / 118.0, x, y);
  });
  for (const Point& p : corners)
    for (int dy = 0; dy < 3; ++dy)
      for (int dx = 0; dx < 3 - dy; ++dx) c.Set(int(p.x) + (p.x > 100 ? -1 - dx : dx), int(p.y) + (p.y > 50 ? -1 - dy : dy), kKey);
  DrawText(c, (334 - TextWidth("ZİBBO CADDESİ", 3)) / 2 + 1, 27, "ZİBBO CADDESİ", 3, 4, Solid(ramp::SignBlue[0]));
  DrawText(c, (334 - TextWidth("ZİBBO CADDESİ", 3)) / 2, 26, "ZİBBO CADDESİ", 3, 4, Solid(ramp::Concrete[11]));
  c.FillRect(30, 60, 274, 2, ramp::Concrete[11]);
  DrawText(c, (334 - TextWidth("BÖLÜM 3", 5)) / 2, 74, "BÖLÜM 3", 5, 5, Solid(ramp::Gold[10]));
  // Screws, rust bleeding from them, chips in the enamel and bullet holes.
  Rng rng(130);
  for (const Point& p : {Point{20, 18}, Point{314, 18}, Point{20, 106}, Point{314, 106}}) {
    c.FillRect(int(p.x), int(p.y) + 3, 3, rng.Between(6, 14), ramp::Rust[3]);
    c.FillEllipse(p.x + 1.5, p.y + 1.5, 3, 3, LitEllipse(ramp::Grey, p.x + 1.5, p.y + 1.5, 3, 3, 0.2, 1.0));
  }
  const int holes = frame == 0 ? 5 : 14;
  for (int k = 0; k < holes; ++k) {
    const double hx = rng.Between(20, 314), hy = rng.Between(16, 110);
    c.FillEllipse(hx, hy, 4, 4, ramp::Concrete[9]);
    c.FillEllipse(hx, hy, 2.2, 2.2, ramp::Night[0]);
  }
  c.Recolour([&](int x, int y, std::uint8_t old) {
    const bool chipped = old != kKey && y < 120 && FractalNoise(x / 11.0, y / 9.0, 4096, 4096, 3, 135) > 0.72;
    return chipped ? ramp::Rust.Dither(0.35 + 0.2 * LatticeValue(x, y, 132), x, y) : old;
  });
  AddOutline(c, kKey, ramp::Night[0]);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> LevelSignPictures() {
  return {ListImage("butted", BmpFormat::Rgb24, DrawFrames(DrawSignFrame, 2, 668, kKey))};
}
