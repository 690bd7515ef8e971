/*
 * Paints the two boss pictures, each from two frames: frame 0 at rest and frame 1 firing. A frame
 * function starts from a canvas filled with the key colour and paints from back to front, so later
 * shapes hide the ends of earlier ones and the order of the calls matters. The outline comes last,
 * once the silhouette is complete. BossPictures hands both functions to DrawFrames and names the
 * results for ListImage.
 */
#include <vector>

#include "Pictures.h"
#include "Shading.h"

namespace {

// The canvas fill, AddOutline and DrawFrames all have to agree on this entry, since it marks the
// background.
constexpr std::uint8_t kKey = fixed::Magenta;

// Places count + 1 rivets, both ends included, so a count of 5 gives 6. count must be above zero,
// or the step divides by zero. The dark dot goes down first, one pixel right and below, as the
// shadow of the bright one.
void Rivets(Canvas& c, Point from, Point to, int count, Ramp metal) {
  for (int k = 0; k <= count; ++k) {
    const double t = double(k) / count;
    const int x = int(from.x + (to.x - from.x) * t), y = int(from.y + (to.y - from.y) * t);
    c.Set(x + 1, y + 1, metal[1]);
    c.Set(x, y, metal[metal.count - 1]);
  }
}

// A gun barrel pointing left, round in section.
void Barrel(Canvas& c, double x, double y, double length, double thickness, bool firing) {
  c.FillRect(int(x), int(y - thickness / 2), int(length), int(thickness), VerticalRamp(ramp::Metal, y - thickness / 2, y + thickness / 2, 0.95, 0.1));
  c.FillRect(int(x), int(y - thickness / 2) - 1, 3, int(thickness) + 2, ramp::Metal[3]);
  // The flash is centred 3 pixels left of the muzzle. For the gunship's guns at x = 6 it spans -2
  // to 8, and the canvas clips what lies left of 0.
  if (firing) c.FillEllipse(x - 3, y, 5, thickness * 0.7, LitEllipse(ramp::Fire, x - 2, y, 5, thickness * 0.7, 0.6, 1.0));
}

// The first boss: a squat armoured gunship, three guns in its snout, a
// reactor window that flares when it fires.
Canvas DrawGunshipFrame(int frame) {
  Canvas c(151, 126, kKey);
  const bool firing = frame == 1;
  // The temporary corner list lives until the call returns, which is long enough because
  // FillPolygon reads its span only during the call.
  c.FillPolygon(std::initializer_list<Point>{{92, 22}, {112, 2}, {126, 4}, {122, 26}}, VerticalRamp(ramp::Red, 2, 26, 0.8, 0.3));
  c.FillPolygon(std::initializer_list<Point>{{92, 104}, {112, 124}, {126, 122}, {122, 100}}, VerticalRamp(ramp::Red, 100, 124, 0.5, 0.1));
  // The barrels run from x = 6 to 36 and are drawn before the hull, whose left edge begins at x =
  // 20, so the hull hides their inner ends.
  for (double y : {48.0, 63.0, 78.0}) Barrel(c, 6, y, 30, 7, firing);
  c.FillPolygon(std::initializer_list<Point>{{20, 56}, {34, 28}, {80, 16}, {132, 22}, {148, 42}, {148, 84}, {132, 104}, {80, 110}, {34, 98}, {20, 70}},
                LitEllipse(ramp::Metal, 84, 60, 72, 52, 0.05, 0.95));
  // Armour plates: seams and rivets.
  c.Line(34, 28, 52, 63, ramp::Metal[2]);
  c.Line(52, 63, 34, 98, ramp::Metal[2]);
  c.Line(80, 16, 96, 40, ramp::Metal[2]);
  c.Line(80, 110, 96, 86, ramp::Metal[2]);
  c.Line(96, 40, 96, 86, ramp::Metal[2]);
  Rivets(c, {38, 32}, {54, 62}, 5, ramp::Metal);
  Rivets(c, {84, 22}, {130, 26}, 8, ramp::Metal);
  Rivets(c, {84, 104}, {130, 100}, 8, ramp::Metal);
  // A red armour band and the engines.
  c.FillPolygon(std::initializer_list<Point>{{104, 22}, {116, 23}, {116, 103}, {104, 104}}, HorizontalRamp(ramp::Red, 104, 116, 0.7, 0.3));
  for (double y : {40.0, 86.0}) {
    c.FillRect(138, int(y) - 8, 13, 16, VerticalRamp(ramp::Metal, y - 8, y + 8, 0.6, 0.05));
    // Dither is asked once, at 0, 0, so the whole nozzle gets one flat entry rather than a
    // pattern.
    c.FillRect(146, int(y) - 5, 5, 10, ramp::Fire.Dither(firing ? 0.95 : 0.7, 0, 0));
  }
  // Reactor window.
  c.FillEllipse(70, 63, 17, 15, ramp::Metal[1]);
  c.FillEllipse(70, 63, 14, 12, LitEllipse(ramp::Fire, 70, 63, 14, 12, firing ? 0.5 : 0.2, firing ? 1.0 : 0.75));
  for (int k = -1; k <= 1; ++k) c.FillRect(57, 63 + k * 5, 27, 1, ramp::Metal[2]);
  AddOutline(c, kKey, ramp::Night[0]);
  return c;
}

// The second boss: a long battleship with a lit bridge and turrets.
Canvas DrawBattleshipFrame(int frame) {
  Canvas c(299, 120, kKey);
  const bool firing = frame == 1;
  // Engine flames at the stern.
  for (double y : {56.0, 80.0}) {
    // The longer flame ends at 284 + 14 = 298, just inside the 299-pixel canvas. The hull, drawn
    // later, covers the base of both flames.
    const double burn = firing ? 14 : 9;
    c.FillPolygon(std::initializer_list<Point>{{284, y - 7}, {284 + burn, y}, {284, y + 7}}, HorizontalRamp(ramp::Fire, 284, 284 + burn, 1.0, 0.35));
  }
  // Bridge tower.
  c.FillPolygon(std::initializer_list<Point>{{146, 44}, {156, 12}, {206, 12}, {214, 44}}, HorizontalRamp(ramp::Hull, 146, 214, 0.75, 0.25));
  c.FillRect(160, 18, 46, 6, ramp::Hull[1]);
  for (int x = 162; x < 204; x += 7) c.FillRect(x, 19, 4, 4, ramp::Gold[firing ? 11 : 9]);
  c.FillRect(180, 0, 2, 12, ramp::Metal[6]);
  c.FillEllipse(181, 2, 2, 2, firing ? ramp::Red[9] : ramp::Red[3]);
  // Hull.
  c.FillPolygon(std::initializer_list<Point>{{4, 72}, {34, 50}, {110, 40}, {260, 42}, {288, 52}, {290, 86}, {262, 98}, {110, 104}, {34, 96}},
                LitEllipse(ramp::Hull, 150, 66, 150, 48, 0.05, 0.95));
  c.FillPolygon(std::initializer_list<Point>{{20, 74}, {290, 70}, {290, 76}, {20, 80}}, ramp::Gold[6]);
  for (int x = 40; x < 280; x += 30) c.Line(x, 44, x - 4, 100, ramp::Hull[2]);
  // 32 steps over 230 pixels set 33 rivets about 7 pixels apart.
  Rivets(c, {40, 50}, {270, 47}, 32, ramp::Hull);
  Rivets(c, {40, 94}, {270, 95}, 32, ramp::Hull);
  // Every second porthole brightens when firing: x runs 60, 82, 104, and 60 % 44 and 104 % 44 are
  // both 16 while 82 % 44 is 38.
  for (int x = 60; x < 270; x += 22) c.FillRect(x, 84, 6, 4, ramp::Gold[firing && x % 44 == 16 ? 11 : 8]);
  // Turrets on the deck and under the keel.
  for (double x : {70.0, 112.0, 244.0}) {
    // The barrel ends at x - 6 and the dome starts at x - 14, so drawing the dome second seats the
    // barrel in it.
    Barrel(c, x - 30, 36, 24, 4, firing);
    c.FillEllipse(x, 40, 14, 9, LitEllipse(ramp::Metal, x, 40, 14, 9, 0.1, 1.0));
  }
  for (double x : {96.0, 200.0}) {
    Barrel(c, x - 28, 108, 22, 4, firing);
    c.FillEllipse(x, 104, 12, 8, LitEllipse(ramp::Metal, x, 104, 12, 8, 0.05, 0.8));
  }
  // The ram at the bow.
  c.FillPolygon(std::initializer_list<Point>{{0, 72}, {22, 62}, {22, 84}}, VerticalRamp(ramp::Metal, 62, 84, 0.9, 0.2));
  AddOutline(c, kKey, ramp::Night[0]);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> BossPictures() {
  // The widths are two frames side by side, 2 x 151 = 302 and 2 x 299 = 598, so a change to a
  // frame's canvas width has to be carried over here.
  return {ListImage("boss", BmpFormat::Rgb24, DrawFrames(DrawGunshipFrame, 2, 302, kKey)),
          ListImage("boss2", BmpFormat::Rgb24, DrawFrames(DrawBattleshipFrame, 2, 598, kKey))};
}
