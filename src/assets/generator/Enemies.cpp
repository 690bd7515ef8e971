#include <cmath>
#include <vector>

#include "MathConstants.h"
#include "Pictures.h"
#include "Shading.h"

namespace {

constexpr std::uint8_t kKey = fixed::Magenta;

Point Polar(Point centre, double rx, double ry, double angle) {
  return {centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle)};
}

// A spinning disk seen edge-on enough to look tall: a steel rim, a violet
// face whose spokes turn from frame to frame, chaser lights and a red eye.
Canvas DrawDiskFrame(int frame) {
  Canvas c(51, 124, kKey);
  const Point centre{25.5, 62};
  const double spin = frame * kPi / 8;
  c.FillEllipse(centre.x, centre.y, 24, 60, LitEllipse(ramp::Metal, centre.x, centre.y, 24, 60, 0.1, 1.0));
  c.FillEllipse(centre.x, centre.y, 19, 52, LitEllipse(ramp::Violet, centre.x, centre.y, 19, 52, 0.05, 0.75));
  for (int k = 0; k < 4; ++k) {
    const double a = spin + k * kPi / 2;
    const Point rim = Polar(centre, 18, 50, a);
    c.Stroke(centre, rim, 3, ramp::Violet[8]);
    c.Stroke(Polar(centre, 2, 4, a + 0.3), Polar(rim, 1, 2, a + 0.3), 1.2, ramp::Violet[1]);
  }
  for (int k = 0; k < 12; ++k) {
    const Point p = Polar(centre, 21.5, 56, spin * 2 + k * kPi / 6);
    c.FillEllipse(p.x, p.y, 1.6, 2.2, k % 3 == frame % 3 ? ramp::Gold[11] : ramp::Metal[3]);
  }
  c.FillEllipse(centre.x, centre.y, 9, 12, ramp::Metal[2]);
  c.FillEllipse(centre.x, centre.y, 7, 10, LitEllipse(ramp::Red, centre.x, centre.y, 7, 10, 0.4, 1.0));
  c.FillEllipse(centre.x - 2, centre.y - 4, 2, 2, ramp::Red[9]);
  AddOutline(c, kKey, ramp::Violet[0]);
  return c;
}

// The attacker: an armoured bulb bristling with spikes that flex, a green
// eye and pincers at the front, a flickering engine at the back.
Canvas DrawAttackerFrame(int frame) {
  Canvas c(90, 130, kKey);
  const Point centre{50, 65};
  const double flex = std::sin(frame * kPi / 2);
  for (int k = 0; k < 10; ++k) {
    const double a = kPi / 10 + k * 2 * kPi / 10;
    const double length = (k % 2 ? 44 : 52) + 5 * flex * (k % 2 ? -1 : 1);
    const Point tip = Polar(centre, length * 0.8, length, a);
    const Point left = Polar(centre, 20, 22, a - 0.32), right = Polar(centre, 20, 22, a + 0.32);
    c.FillPolygon(std::initializer_list<Point>{left, tip, right}, VerticalRamp(ramp::Red, 0, 130, 0.85, 0.2));
    c.Stroke(Polar(centre, 18, 20, a), tip, 1, ramp::Red[9]);
  }
  // Pincers.
  for (int side : {-1, 1}) {
    const double open = 4 + 3 * flex;
    c.FillPolygon(std::initializer_list<Point>{{34, 65.0 + side * 10}, {8, 65.0 + side * (8 + open)}, {4, 65.0 + side * 3}, {22, 65.0 + side * 4}},
                  ramp::Metal[side < 0 ? 8 : 5]);
  }
  // Engine at the back.
  const double burn = 8 + 4 * ((frame * 3) % 4);
  c.FillPolygon(std::initializer_list<Point>{{76, 58}, {76 + burn, 65}, {76, 72}}, HorizontalRamp(ramp::Fire, 76, 76 + burn, 0.95, 0.3));
  c.FillRect(70, 57, 8, 16, VerticalRamp(ramp::Metal, 57, 73, 0.8, 0.1));
  c.FillEllipse(centre.x, centre.y, 27, 28, LitEllipse(ramp::Violet, centre.x, centre.y, 27, 28, 0.05, 0.95));
  // Armour plates across the bulb.
  for (int k = -1; k <= 1; ++k) c.Stroke({centre.x - 22, centre.y + k * 11.0}, {centre.x + 22, centre.y + k * 11.0 + 4}, 1, ramp::Violet[1]);
  c.FillEllipse(38, 63, 9, 8, ramp::Night[0]);
  c.FillEllipse(37, 63, 7, 6, LitEllipse(ramp::Toxic, 37, 63, 7, 6, 0.3, 1.0));
  c.FillEllipse(35, 61, 2, 1.5, ramp::Toxic[7]);
  AddOutline(c, kKey, ramp::Violet[0]);
  return c;
}

// The V-wing: a pod at the point of a V of armoured wings, engines at the
// wing ends.
Canvas DrawVWingFrame(int frame) {
  Canvas c(90, 125, kKey);
  const double burn = 4 + 3 * (frame % 3);
  // Each wing is designed as the upper one and mirrored for the lower:
  // (x, y) becomes (x, 125 - y).
  for (bool lower : {false, true}) {
    const auto at = [lower](double x, double y) { return Point{x, lower ? 125 - y : y}; };
    const double tipY = lower ? 114.5 : 10.5;
    c.FillPolygon(std::initializer_list<Point>{at(82, 6), at(82 + burn, 10.5), at(82, 15)}, HorizontalRamp(ramp::Fire, 82, 82 + burn, 1.0, 0.4));
    // Swept wing: leading edge from the pod's nose out to the tip, the
    // trailing edge from the pod's back, a darker underside on the lower one.
    c.FillPolygon(std::initializer_list<Point>{at(14, 60), at(66, 8), at(80, 14), at(48, 62)},
                  VerticalRamp(ramp::Rust, 62, tipY, lower ? 0.15 : 0.85, lower ? 0.45 : 0.5));
    c.Stroke(at(16, 58), at(67, 7), 2.2, lower ? ramp::Metal[4] : ramp::Metal[10]);   // armoured leading edge
    c.Stroke(at(34, 58), at(72, 16), 1, ramp::Rust[lower ? 1 : 2]);                    // a panel line
    c.Stroke(at(38, 46), at(50, 46), 1, ramp::Rust[lower ? 1 : 2]);
    c.FillRect(64, int(tipY - 6.5), 18, 13, VerticalRamp(ramp::Metal, tipY - 6.5, tipY + 6.5, 0.9, 0.2));  // engine pod
    c.FillEllipse(68, tipY, 2, 2, frame == 1 ? ramp::Red[9] : ramp::Red[3]);
  }
  c.FillEllipse(30, 62.5, 22, 12, LitEllipse(ramp::Metal, 30, 62.5, 22, 12, 0.1, 1.0));
  c.FillPolygon(std::initializer_list<Point>{{6, 62.5}, {18, 57}, {18, 68}}, ramp::Metal[4]);
  c.FillEllipse(24, 59, 8, 4, LitEllipse(ramp::Red, 24, 59, 8, 4, 0.3, 1.0));
  AddOutline(c, kKey, ramp::Rust[0]);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> EnemyPictures() {
  return {ListImage("Enemy-disk", BmpFormat::Indexed8, DrawFrames(DrawDiskFrame, 4, 204, kKey)),
          ListImage("Enemy-Attacker", BmpFormat::Indexed8, DrawFrames(DrawAttackerFrame, 4, 360, kKey)),
          ListImage("enemyv", BmpFormat::Indexed8, DrawFrames(DrawVWingFrame, 3, 354, kKey))};
}
