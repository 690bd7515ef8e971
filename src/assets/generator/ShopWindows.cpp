/*
 * Paints the goods and fittings of a shop according to its trade. DrawShopInterior fills the
 * window with warm light, hands the rectangle to one helper and then draws the bright top edge
 * over the result. DrawShopDisplay works separately, building up from the pavement, and draws
 * nothing for a pharmacy or a barber. Both start their own Rng from the seed, so the order of the
 * random draws is part of the picture.
 */
#include "ShopWindows.h"

#include "MasterPalette.h"
#include "Rng.h"
#include "Shading.h"

namespace {

// Boards lie 11 rows apart and are 2 thick, which leaves 9 clear rows for goods of at most 8. With
// h = 48 they fall at y + 11, 22, 33 and 44.
void Shelves(Canvas& c, int x, int y, int w, int h, Rng& rng) {
  const Ramp goods[] = {ramp::Red, ramp::Green, ramp::SignBlue, ramp::Gold, ramp::NeonPink, ramp::Brick};
  for (int shelf = y + 11; shelf < y + h - 3; shelf += 11) {
    c.FillRect(x, shelf, w, 2, ramp::Wood[2]);
    for (int gx = x + 1; gx < x + w - 4;) {
      // Width is drawn before height, since one declarator is finished before the next begins. As
      // arguments of a single call their order would be up to the compiler.
      const int gw = rng.Between(3, 6), gh = rng.Between(4, 8);
      const Ramp r = goods[rng.Below(6)];
      c.FillRect(gx, shelf - gh, gw, gh, r[rng.Between(4, 6)]);
      c.FillRect(gx, shelf - gh, 1, gh, r[7]);
      gx += gw + rng.Below(3);
    }
  }
}

// Covers the bottom 13 rows of whatever is there, so callers paint what stands behind it first and
// what stands in front afterwards.
void Counter(Canvas& c, int x, int y, int w, int h) {
  c.FillRect(x, y + h - 12, w, 12, VerticalRamp(ramp::Wood, y + h - 12, y + h, 0.6, 0.2));
  c.FillRect(x, y + h - 13, w, 2, ramp::Concrete[10]);
}

// Two turning spits of meat in front of their glowing grills.
void KebabCounter(Canvas& c, int x, int y, int w, int h) {
  for (int k = 0; k < 2; ++k) {
    const int sx = x + 14 + k * 26;
    c.FillRect(sx - 9, y + 4, 18, h - 16, VerticalRamp(ramp::Red, y, y + h, 0.8, 0.5));
    const Point cone[] = {{sx - 7.0, y + 8.0}, {sx + 7.0, y + 8.0}, {sx + 4.0, y + h - 14.0}, {sx - 4.0, y + h - 14.0}};
    // The shading spans the 14 pixels of the cone's top all the way down; the taper merely cuts it
    // off.
    c.FillPolygon(cone, [&](int px, int py) {
      return (py % 4 == 0) ? ramp::Brick[3] : LitCylinder(ramp::Brick, sx - 7, 14, 0.35, 0.95)(px, py);
    });
    c.FillRect(sx, y + 2, 1, h - 12, ramp::Grey[9]);
  }
  c.FillRect(x + w - 34, y + 4, 28, 14, ramp::Night[1]);  // the price board
  for (int row = 0; row < 3; ++row) c.FillRect(x + w - 31, y + 7 + 4 * row, 18 + 2 * row, 1, ramp::Gold[9]);
  Counter(c, x, y, w, h);
}

// Round tables with glasses of tea and a samovar on the counter.
void TeaRoom(Canvas& c, int x, int y, int w, int h) {
  c.FillEllipse(x + 14, y + h - 22, 6, 9, LitEllipse(ramp::Grey, x + 14, y + h - 22, 6, 9, 0.3, 1.0));
  c.FillRect(x + 12, y + h - 33, 4, 3, ramp::Grey[10]);
  Counter(c, x, y, w, h);
  for (int k = 0; k < 2; ++k) {
    const int tx = x + 40 + k * 34;
    c.FillRect(tx - 10, y + h - 20, 20, 2, ramp::Wood[5]);
    c.FillRect(tx - 1, y + h - 18, 2, 6, ramp::Wood[2]);
    for (int g : {-5, 3}) {
      c.FillRect(tx + g, y + h - 25, 3, 5, ramp::Brick[6]);
      c.FillRect(tx + g, y + h - 25, 3, 1, ramp::Concrete[11]);
    }
  }
}

// White boxes on the shelves and a glowing green cross.
void Dispensary(Canvas& c, int x, int y, int w, int h, Rng& rng) {
  for (int shelf = y + 11; shelf < y + h - 3; shelf += 11) {
    c.FillRect(x, shelf, w, 2, ramp::Concrete[6]);
    // A 5-pixel box every 6 leaves a one-pixel gap, and the bound makes the last box end inside
    // the window.
    for (int bx = x + 1; bx < x + w - 5; bx += 6)
      c.FillRect(bx, shelf - 6, 5, 6, rng.Below(4) ? ramp::Concrete[10] : ramp::SignBlue[5]);
  }
  const int cx = x + w / 2, cy = y + h / 2;
  c.FillRect(cx - 11, cy - 15, 22, 30, ramp::Night[1]);
  c.FillRect(cx - 3, cy - 11, 6, 22, ramp::Green[12]);
  c.FillRect(cx - 9, cy - 3, 18, 6, ramp::Green[12]);
  c.FillRect(cx - 2, cy - 10, 4, 20, ramp::Green[13]);
}

// A big mirror, a barber's chair, and the striped pole.
void BarberShop(Canvas& c, int x, int y, int w, int h) {
  c.FillRect(x + 20, y + 4, w - 44, h - 20, ramp::Grey[8]);
  c.FillRect(x + 22, y + 6, w - 48, h - 24, [](int px, int py) { return ramp::Sky.Dither(0.6 + ((px + py) % 23 < 4 ? 0.3 : 0.0), px, py); });
  const int chair = x + w / 2 - 6;
  c.FillRect(chair, y + h - 26, 14, 10, ramp::Red[5]);
  c.FillRect(chair + 10, y + h - 38, 4, 14, ramp::Red[4]);
  c.FillRect(chair + 5, y + h - 16, 4, 8, ramp::Grey[6]);
  c.FillRect(chair, y + h - 9, 14, 2, ramp::Grey[4]);
  c.FillRect(x + 4, y + 2, 8, h - 6, [](int px, int py) {
    // Each colour is 4 rows high and the three repeat every 12. One pixel to the right lifts the
    // pattern by 2 rows, which makes the slant: red covers rows 12 to 15 at px = 0 and rows 10 to
    // 13 at px = 1.
    const int band = ((py + px * 2) / 4) % 3;
    return band == 0 ? ramp::Red[5] : band == 1 ? ramp::Concrete[11] : ramp::SignBlue[4];
  });
}

}  // namespace

void DrawShopInterior(Canvas& c, Trade trade, int x, int y, int w, int h, std::uint32_t seed) {
  c.FillRect(x, y, w, h, VerticalRamp(ramp::Gold, y, y + h, 0.75, 0.45));
  Rng rng(seed);
  switch (trade) {
    case Trade::Grocer: Shelves(c, x, y, w, h, rng); break;
    case Trade::Kebab: KebabCounter(c, x, y, w, h); break;
    case Trade::TeaHouse: TeaRoom(c, x, y, w, h); break;
    case Trade::Pharmacy: Dispensary(c, x, y, w, h, rng); break;
    case Trade::Barber: BarberShop(c, x, y, w, h); break;
  }
  c.FillRect(x, y, w, 1, ramp::Gold[11]);
}

void DrawShopDisplay(Canvas& c, Trade trade, int x, int w, int ground, std::uint32_t seed) {
  Rng rng(seed);
  if (trade == Trade::Grocer) {  // crates of fruit
    const Ramp fruit[] = {ramp::Red, ramp::Gold, ramp::Green};
    for (int k = 0; k < 3; ++k) {
      const int cx = x + 6 + k * 24;
      // Fruit goes in before the crate, whose front then hides the lower part of the second row. f
      // / 5 puts five in the first row and four in the second.
      for (int f = 0; f < 9; ++f) c.FillEllipse(cx + 3 + (f % 5) * 4, ground - 13 + (f / 5) * 3, 2.2, 2.2, fruit[k][rng.Between(5, 8)]);
      c.FillRect(cx, ground - 10, 22, 10, ramp::Wood[4]);
      c.FillRect(cx, ground - 6, 22, 1, ramp::Wood[1]);
    }
  } else if (trade == Trade::TeaHouse) {  // a low stool and a table outside
    c.FillRect(x + 10, ground - 14, 22, 3, ramp::Wood[5]);
    c.FillRect(x + 12, ground - 11, 2, 11, ramp::Wood[2]);
    c.FillRect(x + 28, ground - 11, 2, 11, ramp::Wood[2]);
    c.FillRect(x + 38, ground - 8, 10, 2, ramp::Wood[4]);
    c.FillRect(x + 39, ground - 6, 2, 6, ramp::Wood[1]);
    c.FillRect(x + 45, ground - 6, 2, 6, ramp::Wood[1]);
  } else if (trade == Trade::Kebab) {  // a bin
    c.FillRect(x + w - 20, ground - 18, 12, 18, LitCylinder(ramp::Green, x + w - 20, 12, 0.05, 0.45));
    c.FillRect(x + w - 21, ground - 19, 14, 2, ramp::Green[6]);
  }
}
