/*
 * Holds palette blends to half-way when softening is on, except towards black; a fraction of 255
 * becomes 127.
 */
#include "shell/SoftFlashes.h"

#include "core/BlendColor.h"

namespace {
constexpr PaletteEntry kBlack = 0;
constexpr std::int32_t kHalfWay = 128;

// The mask leaves the entry's top byte out of the test for black.
bool Softened(bool soften, PaletteEntry colour) { return soften && (colour & 0xFFFFFF) != kBlack; }
}  // namespace

std::int32_t FlashFraction(bool soften, PaletteEntry colour, std::int32_t fraction) {
  return Softened(soften, colour) ? fraction * kHalfWay / 256 : fraction;
}

PaletteEntry FadeFillColour(bool soften, PaletteEntry colour) {
  return Softened(soften, colour) ? BlendColor(colour, kBlack, kHalfWay) : colour;
}
