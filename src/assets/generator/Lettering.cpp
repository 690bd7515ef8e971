#include "Lettering.h"


BevelStyle TitleLettering() {
  BevelStyle style;
  style.scaleX = 5;
  style.scaleY = 9;
  style.thicken = 1;
  style.bevel = 3;
  // Gold above a thin dark line, molten orange below it: a 90s chrome-gold.
  style.face = [](int x, int y) {
    const int row = (y - 8) % 72;
    if (row == 35 || row == 36) return ramp::Rust[1];
    return row < 35 ? ramp::Gold.Dither(1.0 - 0.5 * row / 35.0, x, y) : ramp::Fire.Dither(0.95 - 0.4 * (row - 37) / 35.0, x, y);
  };
  style.light = ramp::Gold[11];
  style.dark = ramp::Rust[1];
  style.outline = ramp::Night[0];
  style.shadow = ramp::Night[3];
  style.shadowOffset = 3;
  return style;
}
