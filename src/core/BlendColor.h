#pragma once
#include <cstdint>

#include "platform/Palette.h"

// Moves each channel of entry toward target by fraction/256 of the
// distance, truncating toward zero; the top byte of the result is 0.
PaletteEntry BlendColor(PaletteEntry target, PaletteEntry entry, std::int32_t fraction);
