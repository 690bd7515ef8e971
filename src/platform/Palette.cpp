/*
 * Scans the palette for the smallest squared distance, ending early at an exact match.
 */
#include "platform/Palette.h"

std::uint8_t NearestIndex(const PaletteTable& palette, int r, int g, int b) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const long dr = RedOf(palette[i]) - r, dg = GreenOf(palette[i]) - g, db = BlueOf(palette[i]) - b;
    const long d = dr * dr + dg * dg + db * db;
    // A negative bestDistance means no entry has been compared yet.
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
      if (d == 0) break;
    }
  }
  return std::uint8_t(best);
}
