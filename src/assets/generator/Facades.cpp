/*
 * Draws the parts of a house front straight onto a caller's canvas, each part layered from back to
 * front. BrickWall differs from the rest: it draws nothing itself but returns a paint that a later
 * fill asks for each pixel. Anything varied, such as brick shades or curtains, comes from the seed
 * passed in. Several parts reach beyond the rectangle they are given, so callers have to leave
 * room around it.
 */
#include "Facades.h"

#include <algorithm>

#include "Noise.h"
#include "PixelFont.h"
#include "Rng.h"
#include "Shading.h"

Paint BrickWall(Ramp brick, std::uint8_t mortar, std::uint32_t seed) {
  return [=](int x, int y) -> std::uint8_t {
    // Odd rows shift by half a brick: the upright joint falls at x = 13 in row 0 and at x = 6 in
    // row 1.
    const int row = y / 6, shift = (row % 2) * 7;
    if (y % 6 == 5 || (x + shift) % 14 == 13) return mortar;
    // The first lattice value is looked up by brick, so it is the same across a whole brick; the
    // second is looked up by pixel and adds fine grain.
    const double shade = 0.3 + 0.3 * LatticeValue((x + shift) / 14, row, seed) + 0.08 * LatticeValue(x, y, seed + 1);
    return brick.Dither(y % 6 == 0 ? shade + 0.12 : shade, x, y);
  };
}

void DrawWindow(Canvas& canvas, int x, int y, int w, int h, bool lit, std::uint32_t seed) {
  // x, y, w and h describe the glass alone. Frame, sill and shadow add 3 pixels at each side, 3
  // above and 6 below.
  canvas.FillRect(x - 2, y - 3, w + 4, 3, ramp::Concrete[9]);
  canvas.FillRect(x - 2, y, w + 4, h + 2, ramp::Concrete[6]);
  canvas.FillRect(x - 3, y + h + 2, w + 6, 3, ramp::Concrete[10]);
  canvas.FillRect(x - 3, y + h + 5, w + 6, 1, ramp::Night[2]);
  if (lit) {
    canvas.FillRect(x, y, w, h, VerticalRamp(ramp::Gold, y, y + h, 0.55, 0.95));
    Rng rng(seed);
    const Ramp curtain = rng.Below(2) ? ramp::Red : ramp::Wood;
    // Each curtain takes a quarter of the width, 5 pixels of 20, but at least 2 so that narrow
    // windows still show one.
    const int drape = std::max(2, w / 4);
    canvas.FillRect(x, y, drape, h, HorizontalRamp(curtain, x, x + drape, 0.6, 0.3));
    canvas.FillRect(x + w - drape, y, drape, h, HorizontalRamp(curtain, x + w - drape, x + w, 0.3, 0.6));
    if (rng.Below(3) == 0) canvas.FillEllipse(x + w / 2.0, y + h - 4, 4, 6, ramp::Gold[3]);  // someone at home
  } else {
    canvas.FillRect(x, y, w, h, [=](int px, int py) {
      const double glint = ((px - x) + (py - y)) % 17 < 3 ? 0.25 : 0.0;
      return ramp::Sky.Dither(0.25 + 0.3 * (py - y) / h + glint, px, py);
    });
  }
  // Glazing bars.
  canvas.FillRect(x + w / 2, y, 1, h, ramp::Concrete[7]);
  canvas.FillRect(x, y + h / 3, w, 1, ramp::Concrete[7]);
}

void DrawSign(Canvas& canvas, int x, int y, int w, int h, std::string_view text, const SignStyle& style) {
  canvas.FillRect(x, y, w, h, style.rim);
  canvas.FillRect(x + 2, y + 2, w - 4, h - 4, style.board);
  const int scale = h >= 22 ? 2 : 1;
  // Centred on its ink, marks of Turkish capitals included.
  const InkRows rows = TextInkRows(text);
  // Subtracting the empty rows above the ink centres what is visible: with 7 inked rows from row
  // 3, scale 2 and h = 24, the text starts at y + 5 - 6 = y - 1 and its ink at y + 5.
  const int tx = x + (w - TextWidth(text, scale)) / 2, ty = y + (h - rows.Count() * scale) / 2 - rows.top * scale;
  if (style.neon) {
    // Nine copies, each shifted by up to one pixel, leave a halo around the letters drawn over
    // them.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) DrawText(canvas, tx + dx, ty + dy, text, scale, scale, Solid(style.glow));
  } else {
    DrawText(canvas, tx + 1, ty + 1, text, scale, scale, Solid(style.glow));
  }
  DrawText(canvas, tx, ty, text, scale, scale, Solid(style.letters));
}

void DrawAwning(Canvas& canvas, int x, int y, int w, int h, Ramp first, Ramp second) {
  canvas.FillRect(x - 2, y, w + 4, h, [=](int px, int py) {
    // Integer division rounds towards zero, so the 2 pixels of overhang left of x join the first
    // stripe instead of starting another.
    const bool stripe = ((px - x) / 8) % 2 == 0;
    const double t = 0.85 - 0.5 * (py - y) / h;
    return (stripe ? first : second).Dither(t, px, py);
  });
  // Scallops along the hem, and the shadow the awning casts.
  for (int sx = x - 2; sx < x + w + 2; sx += 8) {
    const bool stripe = ((sx - x) / 8) % 2 == 0;
    canvas.FillEllipse(sx + 4, y + h, 4, 3, (stripe ? first : second)[4]);
  }
  canvas.FillRect(x, y + h + 3, w, 2, ramp::Night[1]);
}

void DrawShopFront(Canvas& canvas, int x, int y, int w, int h, int doorX, Trade trade, std::uint32_t seed) {
  // The dark fill shows as a frame around the interior, which is inset by 3 pixels. The door has
  // to follow the interior because it covers part of it. doorX is a canvas column, not an offset
  // from x, and the 22-pixel door is not clipped to the shop front.
  canvas.FillRect(x, y, w, h, ramp::Night[3]);
  DrawShopInterior(canvas, trade, x + 3, y + 3, w - 6, h - 8, seed);
  // The door: dark frame, glass panel, brass handle.
  canvas.FillRect(doorX, y + 2, 22, h - 2, ramp::Wood[1]);
  canvas.FillRect(doorX + 3, y + 6, 16, h - 18, VerticalRamp(ramp::Gold, y, y + h, 0.55, 0.3));
  canvas.FillRect(doorX + 16, y + h / 2, 3, 2, ramp::Gold[10]);
  canvas.FillRect(x, y + h - 4, w, 4, ramp::Concrete[5]);
}
