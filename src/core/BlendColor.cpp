/*
 * Blends two colours channel by channel in signed arithmetic, so a channel can fall as well as
 * rise.
 */
#include "core/BlendColor.h"

PaletteEntry BlendColor(PaletteEntry target, PaletteEntry entry, std::int32_t fraction) {
  PaletteEntry result = 0;
  for (int shift : {16, 8, 0}) {
    const std::int32_t to = std::int32_t((target >> shift) & 0xFF);
    const std::int32_t from = std::int32_t((entry >> shift) & 0xFF);
    // From 10 toward 5 at 128: -5 * 128 / 256 gives -2, so 8.
    const std::int32_t step = (to - from) * fraction / 256;  // C++ division truncates toward zero
    result |= PaletteEntry((from + step) & 0xFF) << shift;
  }
  return result;
}
