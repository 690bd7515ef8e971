#pragma once
#include <cstdint>

#include "platform/Palette.h"

// "Soften flashes", for players sensitive to flashing light: the bosses'
// flashes and the fades move the palette at most half-way to their colour.
// Off unless the command line (--soften-flashes) or the settings file turns
// it on: "SoftenFlashes"=dword:1, a row of StoredChoiceTable. The original
// had no such choice.

// The blend fraction (in 256ths) that a flash or fade towards colour may
// reach: unchanged when not softened; else at most half-way, except towards
// black. Going dark is not what hurts, and a fade to black that stopped
// half-way would then cut to the black fill, a harder change than the fade.
std::int32_t FlashFraction(bool soften, PaletteEntry colour, std::int32_t fraction);

// The colour a fade fills the screen with when it is over: the colour
// itself, or softened, the colour half-way up from black.
PaletteEntry FadeFillColour(bool soften, PaletteEntry colour);
