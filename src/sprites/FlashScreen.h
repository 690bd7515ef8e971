#pragma once
#include <cstdint>

class TMainForm;

// The bosses' death flash: the working palette blends towards colorRef (a
// Windows colour, red in the low byte) for milliseconds / 2, then back towards
// the default palette for as long, on the system clock. The game stands still
// meanwhile. The way back ends on its last step, close to but not exactly the
// default palette; the next FadeTo restores it. Returns at once when the
// display cannot draw or cannot fade (a window).
void FlashScreen(TMainForm& form, int milliseconds, std::uint32_t colorRef);
