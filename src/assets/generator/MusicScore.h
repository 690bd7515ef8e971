#pragma once
#include <array>
#include <string_view>

// The tune, written the way a tracker shows it: one bar is 16 rows (16th
// notes), and each row of a part holds a note ("A4", "G#5"), "--" to hold
// the previous note, or ".." for silence.
inline constexpr int kRowsPerBar = 16;
inline constexpr int kBars = 12;

struct Chord {
  int root;   // MIDI note of the bass root
  bool minor;
};

// A minor: Am F G Em | Am F G E | Dm Am F E, and round again.
extern const std::array<Chord, kBars> kChords;
extern const std::array<std::string_view, kBars> kMelody;
// Offsets from the bar's root, "." for no note.
extern const std::string_view kBassPattern;
// Which rows the chord stabs, kick, snare and hi-hat play on ("x"); the
// last bar uses the fill patterns to roll back into the top.
extern const std::string_view kStabRows, kKickRows, kSnareRows, kHatRows, kFillKickRows, kFillSnareRows;
