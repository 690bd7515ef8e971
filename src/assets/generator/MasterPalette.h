#pragma once
#include <array>
#include <cstdint>

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};
using ColourTable = std::array<Rgb, 256>;

// The sixteen entries the game's colour table always starts with.
namespace fixed {
inline constexpr std::uint8_t Black = 0, Maroon = 1, DarkGreen = 2, Olive = 3, Navy = 4, Purple = 5, Teal = 6,
                              Silver = 7, Grey = 248, Red = 249, Lime = 250, Yellow = 251, Blue = 252,
                              Magenta = 253, Aqua = 254, White = 255;
}

// A run of consecutive palette entries from dark to light.
struct Ramp {
  int first = 0;
  int count = 0;
  // Entry k of the run, clamped to the run.
  constexpr std::uint8_t operator[](int k) const {
    return std::uint8_t(first + (k < 0 ? 0 : k >= count ? count - 1 : k));
  }
  constexpr std::uint8_t Darkest() const { return std::uint8_t(first); }
  constexpr std::uint8_t Lightest() const { return std::uint8_t(first + count - 1); }
  // t in [0, 1] along the run; an ordered 4 x 4 dither picks between the two
  // nearest entries, which is how 256-colour art showed smooth shading.
  std::uint8_t Dither(double t, int x, int y) const;
};

// The ramps of the master palette, in palette order. The street ramps come
// first and are carried by the colour table of "cadde"; the sprite ramps are
// the ones only the shared sprite colour table brings in.
enum class RampId {
  Night, Grey, Concrete, Brick, Wood, Asphalt, Gold, NeonPink, NeonCyan, Red, Green, Skin, Sky, Glow, SignBlue,
  Hull, Fire, Metal, Violet, Electric, Toxic, Rust, Count
};
inline constexpr int kRampLengths[] = {12, 14, 12, 12, 10, 10, 12, 8, 10, 10, 14, 8, 16, 12, 8,
                                       12, 14, 12, 10, 8, 8, 8};
static_assert(std::size(kRampLengths) == std::size_t(RampId::Count));

constexpr Ramp RampOf(RampId id) {
  int first = 8;
  for (int i = 0; i < int(id); ++i) first += kRampLengths[i];
  return {first, kRampLengths[int(id)]};
}

namespace ramp {
inline constexpr Ramp Night = RampOf(RampId::Night), Grey = RampOf(RampId::Grey),
                      Concrete = RampOf(RampId::Concrete), Brick = RampOf(RampId::Brick),
                      Wood = RampOf(RampId::Wood), Asphalt = RampOf(RampId::Asphalt), Gold = RampOf(RampId::Gold),
                      NeonPink = RampOf(RampId::NeonPink), NeonCyan = RampOf(RampId::NeonCyan),
                      Red = RampOf(RampId::Red), Green = RampOf(RampId::Green), Skin = RampOf(RampId::Skin),
                      Sky = RampOf(RampId::Sky), Glow = RampOf(RampId::Glow), SignBlue = RampOf(RampId::SignBlue),
                      Hull = RampOf(RampId::Hull), Fire = RampOf(RampId::Fire), Metal = RampOf(RampId::Metal),
                      Violet = RampOf(RampId::Violet), Electric = RampOf(RampId::Electric),
                      Toxic = RampOf(RampId::Toxic), Rust = RampOf(RampId::Rust);
}

// Level 4 fills its sky with entry 152; the sky ramp is placed so that its
// dusk colour lands there.
inline constexpr std::uint8_t kDuskSky = ramp::Sky[12];
static_assert(kDuskSky == 152);
// Entries from here to 247 come only with the sprite colour table.
inline constexpr int kFirstSpriteEntry = RampOf(RampId::Hull).first;
static_assert(RampOf(RampId::Rust).first + kRampLengths[int(RampId::Rust)] == 248, "the ramps fill 8..247");

// The 256 colours every picture is drawn with, laid out as the game's colour
// table will hold them.
const ColourTable& MasterPalette();
// The colour table of "cadde": the master palette without the sprite entries
// (left black, which the table already holds, so they add nothing).
ColourTable StreetColourTable();
// A table whose entry `slot` is replaced by `key`, for pictures whose key
// colour is none of the palette's colours.
ColourTable WithKeyColour(ColourTable table, std::uint8_t slot, Rgb key);
