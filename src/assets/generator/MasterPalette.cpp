/*
 * Builds the 256-entry colour table that pictures index into, and picks dithered entries from its
 * ramps. Fixed colours take both ends of the table and ramps, blended between a few stops, fill 8
 * to 247. The finished table is checked for repeats, kept for the life of the program and handed
 * out by reference; the variants at the end are altered copies.
 */
#include "MasterPalette.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace {

// One anchor colour at step k of a ramp, counted from its dark end.
struct Stop {
  int k;
  Rgb colour;
};

// Colours at chosen steps of each ramp; the steps between are blended.
const std::initializer_list<Stop> kRampStops[] = {
    {{0, {10, 8, 22}}, {6, {34, 30, 60}}, {11, {78, 80, 110}}},                                 // Night
    {{0, {28, 28, 30}}, {13, {236, 236, 232}}},                                                  // Grey
    {{0, {46, 40, 38}}, {11, {214, 204, 186}}},                                                  // Concrete
    {{0, {42, 16, 14}}, {6, {146, 62, 42}}, {11, {226, 156, 112}}},                              // Brick
    {{0, {36, 22, 12}}, {5, {118, 74, 38}}, {9, {204, 158, 100}}},                               // Wood
    {{0, {22, 24, 32}}, {9, {112, 116, 130}}},                                                   // Asphalt
    {{0, {64, 40, 12}}, {5, {204, 140, 36}}, {11, {255, 246, 176}}},                             // Gold
    {{0, {84, 12, 64}}, {4, {236, 64, 176}}, {7, {255, 196, 238}}},                              // NeonPink
    {{0, {0, 44, 58}}, {5, {0, 190, 212}}, {9, {196, 255, 250}}},                                // NeonCyan
    {{0, {58, 6, 10}}, {5, {206, 28, 34}}, {9, {255, 150, 136}}},                                // Red
    {{0, {10, 26, 12}}, {7, {52, 120, 38}}, {13, {196, 236, 120}}},                              // Green
    {{0, {86, 46, 32}}, {4, {206, 142, 102}}, {7, {255, 222, 192}}},                             // Skin
    {{0, {12, 10, 34}}, {12, {86, 68, 148}}, {15, {150, 104, 172}}},                             // Sky
    {{0, {124, 70, 150}}, {5, {232, 100, 128}}, {11, {255, 196, 96}}},                           // Glow
    {{0, {12, 22, 84}}, {4, {40, 92, 216}}, {7, {176, 206, 255}}},                               // SignBlue
    {{0, {12, 20, 52}}, {6, {44, 100, 180}}, {11, {196, 226, 255}}},                             // Hull
    {{0, {64, 4, 0}}, {4, {196, 36, 0}}, {8, {255, 140, 16}}, {11, {255, 220, 80}}, {13, {255, 252, 214}}},  // Fire
    {{0, {22, 26, 34}}, {6, {124, 134, 152}}, {11, {234, 240, 248}}},                            // Metal
    {{0, {34, 8, 54}}, {5, {136, 44, 186}}, {9, {234, 176, 255}}},                               // Violet
    {{0, {36, 40, 130}}, {4, {110, 140, 255}}, {7, {226, 240, 255}}},                            // Electric
    {{0, {12, 42, 12}}, {4, {66, 196, 44}}, {7, {214, 255, 154}}},                               // Toxic
    {{0, {62, 26, 8}}, {4, {198, 100, 32}}, {7, {255, 204, 130}}},                               // Rust
};
// Rows are looked up by RampId, so they must follow the enum's order. This catches a missing row
// but not two swapped ones.
static_assert(std::size(kRampStops) == std::size_t(RampId::Count));

// Blends a towards b by num/den, rounded to nearest. Integer division truncates towards zero, so
// half a step is added in the direction of change: 8 to 30 at 1/6 gives 50 / 12 = 4, hence 12, and
// 150 to 128 at 1/5 gives -49 / 10 = -4, hence 146. Both ends come out exact; den must not be
// zero.
std::uint8_t Blend(std::uint8_t a, std::uint8_t b, int num, int den) {
  return std::uint8_t(a + ((b - a) * num * 2 + (b > a ? den : -den)) / (2 * den));
}

void PutFixedColours(ColourTable& t) {
  t[fixed::Black] = {0, 0, 0};
  t[fixed::Maroon] = {128, 0, 0};
  t[fixed::DarkGreen] = {0, 128, 0};
  t[fixed::Olive] = {128, 128, 0};
  t[fixed::Navy] = {0, 0, 128};
  t[fixed::Purple] = {128, 0, 128};
  t[fixed::Teal] = {0, 128, 128};
  t[fixed::Silver] = {192, 192, 192};
  t[fixed::Grey] = {128, 128, 128};
  t[fixed::Red] = {255, 0, 0};
  t[fixed::Lime] = {0, 255, 0};
  t[fixed::Yellow] = {255, 255, 0};
  t[fixed::Blue] = {0, 0, 255};
  t[fixed::Magenta] = {255, 0, 255};
  t[fixed::Aqua] = {0, 255, 255};
  t[fixed::White] = {255, 255, 255};
}

void PutRamp(ColourTable& t, RampId id) {
  const Ramp ramp = RampOf(id);
  const Stop* previous = nullptr;
  for (const Stop& stop : kRampStops[int(id)]) {
    if (previous) {
      const int span = stop.k - previous->k;
      // Both ends are included, so an inner stop is written twice with the same colour.
      for (int k = 0; k <= span; ++k) {
        t[std::size_t(ramp.first + previous->k + k)] = {Blend(previous->colour.r, stop.colour.r, k, span),
                                                        Blend(previous->colour.g, stop.colour.g, k, span),
                                                        Blend(previous->colour.b, stop.colour.b, k, span)};
      }
    }
    previous = &stop;
  }
  // The last stop must sit on the last entry, step 11 for a ramp of 12. Stops must also begin at 0
  // and ascend.
  if (!previous || previous->k != ramp.count - 1) throw std::logic_error("ramp stops do not cover the ramp");
}

// The game's table rule drops a colour that is already present, so a repeat
// would leave an entry unfilled.
void CheckDistinct(const ColourTable& t) {
  // An entry left unfilled is still black and clashes with entry 0, so gaps are caught as well.
  for (int i = 0; i < 256; ++i)
    for (int j = i + 1; j < 256; ++j)
      if (t[std::size_t(i)] == t[std::size_t(j)])
        throw std::logic_error("master palette repeats a colour at " + std::to_string(i) + " and " +
                               std::to_string(j));
}

ColourTable BuildMasterPalette() {
  ColourTable t{};
  PutFixedColours(t);
  for (int id = 0; id < int(RampId::Count); ++id) PutRamp(t, RampId(id));
  CheckDistinct(t);
  return t;
}

}  // namespace

// Picks the entry for t at this pixel. For 14 entries and t = 0.5 the position is 6.5: pixel (0,
// 0) has threshold 0.03 and gets entry 7, pixel (0, 3) has 0.97 and gets entry 6. Over a 4 x 4
// block half the pixels take each.
std::uint8_t Ramp::Dither(double t, int x, int y) const {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const double position = (t < 0 ? 0 : t > 1 ? 1 : t) * (count - 1);
  const int base = int(position);
  const double fraction = position - base;
  const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
  // At t = 1 the fraction is zero, below every threshold, so the last entry is used and not the
  // one after it.
  return (*this)[fraction > threshold ? base + 1 : base];
}

const ColourTable& MasterPalette() {
  // Built on the first call, which is where a faulty stop table or a repeated colour throws.
  static const ColourTable palette = BuildMasterPalette();
  return palette;
}

ColourTable StreetColourTable() {
  ColourTable t = MasterPalette();
  // Blanks entries 176 to 247; the fixed colours from 248 up stay.
  for (int i = kFirstSpriteEntry; i < 248; ++i) t[std::size_t(i)] = t[fixed::Black];
  return t;
}

// The table is taken by value, so the caller's own stays unchanged.
ColourTable WithKeyColour(ColourTable table, std::uint8_t slot, Rgb key) {
  table[slot] = key;
  return table;
}
