/*
 * Holds a twelve-bar tune as constant text tables: a chord and a melody line per bar, plus bass,
 * stab and drum patterns reused across bars. The include is needed for linkage as well as types,
 * since a const object without the header's extern declaration would be private to this file.
 */
#include "MusicScore.h"

const std::array<Chord, kBars> kChords = {{
    {45, true}, {41, false}, {43, false}, {40, true},   // Am F G Em
    {45, true}, {41, false}, {43, false}, {40, false},  // Am F G E
    {38, true}, {45, true}, {41, false}, {40, false},   // Dm Am F E
}};

const std::array<std::string_view, kBars> kMelody = {
    "A4 -- -- C5 -- -- E5 -- A5 -- G5 -- E5 -- -- --",
    "F5 -- -- E5 -- -- C5 -- A4 -- C5 -- D5 -- -- --",
    "D5 -- -- B4 -- -- G4 -- B4 -- D5 -- G5 -- F5 --",
    "E5 -- -- -- -- -- -- -- .. .. B4 -- D5 -- E5 --",
    "A4 -- -- C5 -- -- E5 -- A5 -- B5 -- C6 -- B5 --",
    "A5 -- -- G5 -- -- F5 -- E5 -- F5 -- A5 -- -- --",
    "G5 -- -- F5 -- -- E5 -- D5 -- E5 -- F5 -- D5 --",
    "E5 -- -- -- -- -- G#5 -- B5 -- -- -- E5 -- -- --",
    "D5 -- -- -- F5 -- A5 -- D6 -- -- -- C6 -- A5 --",
    "C6 -- -- -- B5 -- A5 -- E5 -- -- -- A5 -- C6 --",
    "F5 -- A5 -- C6 -- A5 -- F5 -- A5 -- C6 -- D6 --",
    "B5 -- -- -- G#5 -- E5 -- B4 -- D5 -- G#5 -- B5 --",
};

// Offsets add to the bar's root: over root 45, 12 gives note 57 and 7 gives 52.
const std::string_view kBassPattern = "0 . 12 . 0 . 12 0 . 0 12 . 7 . 12 .";
const std::string_view kStabRows = "..x...x...x...x.";
const std::string_view kKickRows = "x.......x.x.....";
const std::string_view kSnareRows = "....x.......x...";
const std::string_view kHatRows = "x.x.x.x.x.x.x.x.";
const std::string_view kFillKickRows = "x.......x.x.x...";
const std::string_view kFillSnareRows = "....x.......xxxx";
