#include "PlayerShip.h"

#include <algorithm>

#include "Pictures.h"
#include "Shading.h"

void DrawPlayerShip(Canvas& c, const Transform& at, double flame, bool blink) {
  const Point centre = at({58, 64});
  // Exhaust: an outer flame and a white-hot core.
  c.FillPolygon(at({{18, 58}, {18 - flame, 61}, {14 - flame * 1.2, 65}, {18 - flame, 69}, {18, 72}}),
                HorizontalRamp(ramp::Fire, at({14 - flame * 1.2, 0}).x, at({18, 0}).x, 0.2, 0.85));
  c.FillPolygon(at({{18, 62}, {14 - flame * 0.6, 65}, {18, 68}}), ramp::Fire[12]);
  // Wings, swept back, with red leading stripes and cannons at the tips.
  const Paint wing = VerticalRamp(ramp::Metal, at({0, 20}).y, at({0, 110}).y, 0.85, 0.25);
  c.FillPolygon(at({{46, 54}, {64, 52}, {42, 22}, {30, 18}, {24, 22}, {30, 54}}), wing);
  c.FillPolygon(at({{46, 76}, {64, 78}, {42, 108}, {30, 112}, {24, 108}, {30, 76}}), wing);
  c.FillPolygon(at({{58, 53}, {64, 52}, {42, 22}, {38, 22}}), ramp::Red[6]);
  c.FillPolygon(at({{58, 77}, {64, 78}, {42, 108}, {38, 108}}), ramp::Red[4]);
  for (double y : {17.0, 107.0}) {
    c.FillPolygon(at({{26, y}, {56, y + 1}, {56, y + 5}, {26, y + 6}}), VerticalRamp(ramp::Metal, at({0, y}).y, at({0, y + 6}).y, 0.9, 0.2));
    c.FillPolygon(at({{56, y + 2}, {60, y + 2}, {60, y + 4}, {56, y + 4}}), ramp::Metal[1]);
  }
  // Engine block and nozzle.
  c.FillPolygon(at({{16, 56}, {36, 54}, {36, 76}, {16, 74}}), VerticalRamp(ramp::Metal, at({0, 54}).y, at({0, 76}).y, 0.7, 0.1));
  c.FillPolygon(at({{12, 58}, {18, 57}, {18, 73}, {12, 72}}), ramp::Metal[2]);
  // Fuselage: a rounded hull from the engine to the nose.
  c.FillPolygon(at({{28, 55}, {44, 49}, {72, 51}, {88, 57}, {98, 64}, {88, 71}, {72, 77}, {44, 80}, {28, 75}}),
                LitEllipse(ramp::Hull, centre.x, centre.y - at(4), at(46), at(18), 0.1, 1.0));
  c.FillPolygon(at({{40, 67}, {86, 66}, {84, 69}, {40, 71}}), ramp::Red[5]);  // the hull stripe
  // Canopy with a glint.
  const Point canopy = at({70, 55});
  c.FillEllipse(canopy.x, canopy.y, at(14), at(6), LitEllipse(ramp::NeonCyan, canopy.x, canopy.y, at(14), at(6), 0.05, 0.9));
  c.FillEllipse(canopy.x - at(5), canopy.y - at(2), at(4), at(1.6), ramp::NeonCyan[9]);
  // Wing-tip lights.
  const Point top = at({28, 20}), bottom = at({28, 110});
  c.FillEllipse(top.x, top.y, at(2.5), at(2.5), blink ? ramp::Red[9] : ramp::Red[2]);
  c.FillEllipse(bottom.x, bottom.y, at(2.5), at(2.5), blink ? ramp::Toxic[7] : ramp::Toxic[1]);
}

namespace {

Canvas DrawMachine() {
  constexpr std::uint8_t key = fixed::White;
  return DrawFrames(
      [](int f) {
        const double flames[] = {14, 9, 17, 11};
        Canvas frame(99, 130, key);
        // A touch smaller than the frame, to leave the flame room behind.
        DrawPlayerShip(frame, {0.94, 6, 3.9}, flames[f], f % 2 == 0);
        AddOutline(frame, key, ramp::Hull[0]);
        return frame;
      },
      4, 396, key);
}

// Whether pixel (x, y) lies on a plate of size w x h with rounded corners.
bool OnRoundedPlate(int x, int y, int w, int h, double corner) {
  const double px = x + 0.5, py = y + 0.5;
  if (px < 0 || py < 0 || px >= w || py >= h) return false;
  const double dx = px - std::clamp(px, corner, w - corner), dy = py - std::clamp(py, corner, h - corner);
  return dx * dx + dy * dy <= corner * corner;
}

// The life icon: the same ship, small, on a rounded plate that fills the
// frame. The game draws the icon without its key, so the thin fringe left
// round the plate's outline (156 pixels) shows in the key colour.
Canvas DrawLifeIcon() {
  constexpr std::uint8_t key = fixed::Magenta;
  constexpr int width = 28, height = 32, inset = 2;
  constexpr double corner = 5.5;
  Canvas c(width, height, key);
  const Paint plate = VerticalRamp(ramp::SignBlue, inset, height - inset, 0.6, 0.2);
  c.Recolour([&](int x, int y, std::uint8_t old) {
    return OnRoundedPlate(x - inset, y - inset, width - 2 * inset, height - 2 * inset, corner) ? plate(x, y) : old;
  });
  DrawPlayerShip(c, {0.24, 1.8, 0.4}, 8, true);
  AddOutline(c, key, ramp::Hull[0]);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> PlayerShipPictures() {
  return {ListImage("Machine", BmpFormat::Indexed8, DrawMachine()),
          ListImage("plive", BmpFormat::Indexed8, DrawLifeIcon())};
}
