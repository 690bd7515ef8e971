/*
 * Paints the whole street picture from back to front, each layer covering part of the one before.
 * Every entry of kHouses gets its wall and windows, its roof and its shop level; pavement, shop
 * displays, bollards and road follow across the full width. The canvas starts out filled with the
 * key colour, and DrawStreet ends by checking that none of it is left below the sky and that no
 * sprite colour was used. Either failure throws std::logic_error, so no faulty picture is
 * returned.
 */
#include <stdexcept>

#include "Facades.h"
#include "Noise.h"
#include "Pictures.h"
#include "PixelFont.h"
#include "Rng.h"
#include "Shading.h"

namespace {

// "cadde" is drawn tiled and scrolling, so everything here repeats every
// 640 pixels: houses never cross the edges and textures wrap.
constexpr int kWidth = 640, kHeight = 480;
// Rows 0..120 may show the far band through the key colour; below that the
// street must be solid, or the band's repeat would show.
constexpr int kSolidFrom = 121;
// Shop level from top to bottom: the sign takes rows 250 to 273, the awning starts at 278, and the
// shop front fills the 48 rows from 298 up to the pavement at 346.
constexpr int kSignTop = 250, kAwningTop = 278, kShopTop = 298, kShopBottom = 346;
constexpr int kKerbTop = 390, kRoadTop = 398, kLaneY = 446;

// Besides the wall's texture this picks the rooftop furniture, the balconies and the bay window.
enum class Wall { Brick, Stucco, Concrete, Timber, Slate };

// Columns run from left up to but not including right. The wall starts at row roof, so a smaller
// value means a taller house. floors and columns are divisors and must not be zero.
struct House {
  int left, right, roof;
  Wall wall;
  int floors, columns;
  Trade trade;
  const char* sign;
  SignStyle signStyle;
  Ramp awningA, awningB;
};

// Each house starts where the last one ends, from 0 to 640, so no gap shows between them. Every
// roof must lie at or above row 121, or the key colour would show through and DrawStreet would
// throw. Seeds are handed out in this order, so inserting a house changes the random details of
// those after it.
const House kHouses[] = {
    {0, 136, 74, Wall::Brick, 3, 2, Trade::Grocer, "BAKKAL", {ramp::Green[3], ramp::Green[1], ramp::Gold[10], ramp::Night[0], false},
     ramp::Green, ramp::Concrete},
    {136, 276, 36, Wall::Concrete, 4, 3, Trade::Kebab, "KEBAP", {ramp::Night[1], ramp::Night[4], ramp::NeonPink[6], ramp::NeonPink[2], true},
     ramp::Red, ramp::Concrete},
    {276, 392, 92, Wall::Timber, 2, 2, Trade::TeaHouse, "ÇAY EVİ", {ramp::Wood[2], ramp::Wood[5], ramp::Gold[9], ramp::Wood[0], false},
     ramp::Wood, ramp::Gold},
    {392, 520, 58, Wall::Stucco, 3, 3, Trade::Pharmacy, "ECZANE", {ramp::Night[1], ramp::Night[4], ramp::NeonCyan[8], ramp::NeonCyan[3], true},
     ramp::NeonCyan, ramp::Concrete},
    {520, 640, 82, Wall::Slate, 3, 2, Trade::Barber, "BERBER", {ramp::SignBlue[2], ramp::SignBlue[5], ramp::Concrete[11], ramp::SignBlue[0], false},
     ramp::SignBlue, ramp::Red},
};

Paint WallPaint(Wall wall, int left, std::uint32_t seed) {
  switch (wall) {
    case Wall::Brick: return BrickWall(ramp::Brick, ramp::Concrete[4], seed);
    case Wall::Stucco: return Mottled(ramp::Skin, 0.35, 0.7, 9, 64, 64, seed);
    case Wall::Concrete: return Mottled(ramp::Concrete, 0.3, 0.55, 6, 64, 64, seed);
    case Wall::Slate: return Mottled(ramp::Asphalt, 0.35, 0.6, 5, 64, 64, seed);
    case Wall::Timber:
      // Captures by value because the paint is used after this function has returned. Boards are 9
      // pixels wide and the noise is looked up by board number, so each board has one tone: with
      // left = 276, column 285 is a joint and 286 to 293 share the tone of board 1.
      return [=](int x, int y) {
        // Vertical boards.
        return (x - left) % 9 == 0 ? ramp::Wood[1] : ramp::Wood.Dither(0.45 + 0.15 * LatticeValue((x - left) / 9, 0, seed), x, y);
      };
  }
  // Each enumerator returns above, so only a value outside the enum gets here.
  throw std::logic_error("unknown wall");
}

// Builds upwards from the roof row into the sky, so the roof needs headroom. The aerial is the
// tightest case: its tip is at row 36 - 34 = 2.
void DrawRooftop(Canvas& c, const House& h) {
  const int w = h.right - h.left;
  // Parapet with a cornice and the shadow under it.
  c.FillRect(h.left, h.roof - 4, w, 4, ramp::Concrete[8]);
  c.FillRect(h.left, h.roof - 4, w, 1, ramp::Concrete[10]);
  c.FillRect(h.left, h.roof, w, 2, ramp::Night[2]);
  switch (h.wall) {
    case Wall::Concrete:  // a water tank on legs and an aerial
      c.FillRect(h.left + 24, h.roof - 12, 2, 8, ramp::Grey[3]);
      c.FillRect(h.left + 44, h.roof - 12, 2, 8, ramp::Grey[3]);
      c.FillRect(h.left + 20, h.roof - 30, 30, 18, HorizontalRamp(ramp::Grey, h.left + 20, h.left + 50, 0.6, 0.2));
      c.FillRect(h.left + 20, h.roof - 31, 30, 2, ramp::Grey[9]);
      c.Line(h.left + 100, h.roof - 4, h.left + 100, h.roof - 34, ramp::Grey[5]);
      for (int k = 0; k < 3; ++k) c.Line(h.left + 92 + 2 * k, h.roof - 30 + 6 * k, h.left + 108 - 2 * k, h.roof - 30 + 6 * k, ramp::Grey[5]);
      break;
    case Wall::Timber: {  // a tiled hipped roof
      // The eaves reach 6 pixels past the house on both sides. On the left they lie over the
      // neighbour already drawn; on the right the next house paints its wall over them.
      const Point roof[] = {{double(h.left - 6), double(h.roof)}, {double(h.left + 22), double(h.roof - 26)},
                            {double(h.right - 22), double(h.roof - 26)}, {double(h.right + 6), double(h.roof)}};
      // Courses are 5 rows high, and each shifts its joints by 4 columns so that they do not line
      // up. Rows 80 to 84 have joints where x % 9 is 8, rows 85 to 89 where it is 4.
      c.FillPolygon(roof, [](int x, int y) {
        return (y % 5 == 0 || (x + (y / 5) * 4) % 9 == 0) ? ramp::Brick[2] : ramp::Brick.Dither(0.5 - 0.01 * (y % 5), x, y);
      });
      c.FillRect(h.left + 70, h.roof - 40, 10, 16, ramp::Brick[4]);
      c.FillRect(h.left + 68, h.roof - 42, 14, 3, ramp::Concrete[6]);
      break;
    }
    case Wall::Slate:  // a rooftop billboard
      c.FillRect(h.left + 18, h.roof - 10, 2, 10, ramp::Grey[2]);
      c.FillRect(h.left + 96, h.roof - 10, 2, 10, ramp::Grey[2]);
      DrawSign(c, h.left + 6, h.roof - 52, 104, 42, "", {ramp::Red[4], ramp::Grey[8], 0, 0, false});
      DrawText(c, h.left + 17, h.roof - 46, "ZIBBO", 3, 2, Solid(ramp::Concrete[11]));
      DrawText(c, h.left + 32, h.roof - 29, "COLA", 2, 2, Solid(ramp::Gold[10]));
      break;
    case Wall::Brick:  // chimneys
      for (int k = 0; k < 2; ++k) {
        c.FillRect(h.left + 16 + 70 * k, h.roof - 18, 12, 14, BrickWall(ramp::Brick, ramp::Concrete[4], 7 + k));
        c.FillRect(h.left + 14 + 70 * k, h.roof - 20, 16, 3, ramp::Concrete[7]);
      }
      break;
    case Wall::Stucco:  // a satellite dish
      c.FillEllipse(h.left + 96, h.roof - 14, 9, 10, LitEllipse(ramp::Grey, h.left + 96, h.roof - 14, 9, 10, 0.3, 1.0));
      c.FillRect(h.left + 95, h.roof - 6, 2, 4, ramp::Grey[3]);
      break;
  }
}

// Fills the wall down to the sign, then divides it into equal floors and columns. Floor 0 is the
// topmost.
void DrawUpperFloors(Canvas& c, const House& h, std::uint32_t seed) {
  const int w = h.right - h.left;
  c.FillRect(h.left, h.roof, w, kSignTop - h.roof, WallPaint(h.wall, h.left, seed));
  c.FillRect(h.left, h.roof, w, 2, ramp::Night[2]);
  // The 8 rows held back keep the lowest string course clear of the shop level. The first house
  // has (250 - 8 - 74) / 3 = 56 rows a floor and windows of 56 - 18 = 38; its last course lies on
  // rows 244 and 245, just above the shop level's start at 246.
  const int floorHeight = (kSignTop - 8 - h.roof) / h.floors;
  const int cell = w / h.columns;
  Rng rng(seed);
  for (int f = 0; f < h.floors && h.wall != Wall::Timber; ++f) {
    const int y = h.roof + 12 + f * floorHeight;
    const int wh = floorHeight - 18;
    for (int col = 0; col < h.columns; ++col) {
      const int ww = cell - 20;
      const int x = h.left + col * cell + (cell - ww) / 2;
      // f * 7 + col differs for each window as long as there are at most 7 columns. It stays below
      // 31 for the houses in the table, so no two houses share a window seed either.
      DrawWindow(c, x, y, ww, wh, rng.Below(5) < 2, seed * 31 + std::uint32_t(f * 7 + col));
    }
    // A string course between floors.
    c.FillRect(h.left, y + wh + 8, w, 2, ramp::Concrete[h.wall == Wall::Slate ? 4 : 8]);
  }
  if (h.wall == Wall::Stucco) {  // little balconies with iron railings
    // Starting at 1 leaves the top floor without balconies. They come after the windows because
    // the railing crosses the lowest 8 rows of the glass.
    for (int f = 1; f < h.floors; ++f) {
      const int y = h.roof + 12 + f * floorHeight + floorHeight - 18;
      for (int col = 0; col < h.columns; ++col) {
        const int x = h.left + col * cell + 4;
        c.FillRect(x, y + 4, cell - 8, 3, ramp::Concrete[9]);
        c.FillRect(x, y - 8, cell - 8, 1, ramp::Night[1]);
        for (int bx = x; bx < x + cell - 8; bx += 3) c.FillRect(bx, y - 8, 1, 12, ramp::Night[1]);
      }
    }
  }
  if (h.wall == Wall::Timber) {  // the jutting bay window of an old wooden house
    const int bx = h.left + 18, bw = w - 36, by = h.roof + 20, bh = kSignTop - 30 - by;
    c.FillRect(bx - 4, by - 4, bw + 8, bh + 8, ramp::Wood[3]);
    c.FillRect(bx - 4, by + bh + 4, bw + 8, 4, ramp::Wood[1]);
    for (int k = 0; k < 3; ++k) DrawWindow(c, bx + 4 + k * (bw / 3), by + 6, bw / 3 - 10, bh - 20, k == 1, seed + 90 + k);
    // Multiplying before dividing lets the last brace start exactly at the bay's right edge: with
    // bw = 80 the offsets are 0, 26, 53 and 80.
    for (int k = 0; k < 4; ++k) c.Line(bx + k * bw / 3, by + bh + 8, bx + k * bw / 3 + 6, by + bh + 18, ramp::Wood[1]);
  }
}

void DrawShopLevel(Canvas& c, const House& h, std::uint32_t seed) {
  const int w = h.right - h.left;
  c.FillRect(h.left, kSignTop - 4, w, kShopBottom - kSignTop + 4, ramp::Night[2]);
  DrawSign(c, h.left + 6, kSignTop, w - 12, 24, h.sign, h.signStyle);
  DrawAwning(c, h.left + 6, kAwningTop, w - 12, 14, h.awningA, h.awningB);
  DrawShopFront(c, h.left + 8, kShopTop, w - 16, kShopBottom - kShopTop, h.left + w - 40, h.trade, seed);
  // Pilasters between the houses.
  c.FillRect(h.left, kSignTop - 4, 4, kShopBottom - kSignTop + 4, ramp::Concrete[6]);
  // This darker strip meets the next house's lighter one, and the two read as a single pier 8
  // pixels wide. The first and last houses form such a pair across the tile's edge.
  c.FillRect(h.right - 4, kSignTop - 4, 4, kShopBottom - kSignTop + 4, ramp::Concrete[4]);
}

void DrawPavement(Canvas& c) {
  c.FillRect(0, kShopBottom, kWidth, kKerbTop - kShopBottom, [](int x, int y) -> std::uint8_t {
    // Slabs are 40 by 11 pixels, and odd rows shift by half a slab: joints fall at x = 0, 40, 80
    // in row 0 and at 20, 60, 100 in row 1.
    const int row = (y - kShopBottom) / 11, shift = (row % 2) * 20;
    if ((y - kShopBottom) % 11 == 10 || (x + shift) % 40 == 0) return ramp::Concrete[3];
    // Light from the shop windows falls on the slabs nearest them.
    const double spill = 0.22 * (1.0 - double(y - kShopBottom) / (kKerbTop - kShopBottom));
    // spill falls from 0.22 at the shop fronts to 0.11 halfway to the kerb. Without the cast to
    // double the division would give 0 in every row and the light would not fade.
    return ramp::Concrete.Dither(0.42 + spill + 0.1 * LatticeValue((x + shift) / 40, row, 5), x, y);
  });
  c.FillRect(0, kShopBottom, kWidth, 3, ramp::Night[3]);
  c.FillRect(0, kKerbTop, kWidth, 3, ramp::Concrete[10]);
  c.FillRect(0, kKerbTop + 3, kWidth, kRoadTop - kKerbTop - 3, VerticalRamp(ramp::Concrete, kKerbTop + 3, kRoadTop, 0.5, 0.15));
  for (int x = 0; x < kWidth; x += 60) c.FillRect(x, kKerbTop, 1, kRoadTop - kKerbTop, ramp::Concrete[2]);
}

// Short iron posts along the kerb.
void DrawBollards(Canvas& c) {
  // 160 divides the width of 640, so the posts stay evenly spaced across the tile's edge.
  for (int x = 36; x < kWidth; x += 160) {
    c.FillRect(x, kKerbTop - 16, 6, 16, LitCylinder(ramp::Night, x, 6, 0.1, 0.9));
    c.FillEllipse(x + 3, kKerbTop - 16, 3.5, 2, ramp::Night[8]);
    c.FillRect(x - 1, kKerbTop - 2, 8, 2, ramp::Night[1]);
  }
}

void DrawRoad(Canvas& c) {
  const Paint asphalt = Mottled(ramp::Asphalt, 0.15, 0.5, 3, kWidth, 96, 77);
  c.FillRect(0, kRoadTop, kWidth, kHeight - kRoadTop, [&](int x, int y) -> std::uint8_t {
    const std::uint8_t base = asphalt(x, y);
    return y < kRoadTop + 5 ? ramp::Asphalt[0] : base;
  });
  // Dashes of 44 pixels every 80 leave gaps of 36, also across the edge: the last dash ends before
  // 614 and the next tile's first begins at 650.
  for (int x = 0; x < kWidth; x += 80) c.FillRect(x + 10, kLaneY, 44, 4, VerticalRamp(ramp::Concrete, kLaneY, kLaneY + 4, 0.95, 0.7));
  // A drain grate by the kerb and a manhole cover in the lane.
  c.FillRect(300, kRoadTop + 1, 30, 5, ramp::Night[0]);
  for (int x = 302; x < 330; x += 4) c.FillRect(x, kRoadTop + 1, 2, 5, ramp::Grey[4]);
  c.FillEllipse(520, 424, 22, 7, ramp::Asphalt[1]);
  c.FillEllipse(520, 424, 19, 6, [](int x, int y) { return (x + y) % 4 == 0 ? ramp::Asphalt[2] : ramp::Asphalt[4]; });
}

// What the game's colour table takes from "cadde" is only the street part of
// the palette; a pixel using a sprite colour would be shown wrongly.
void CheckStreetColours(const Canvas& c) {
  // Tests the whole canvas, sky included, so the key colour itself must lie outside the forbidden
  // range.
  for (std::uint8_t v : c.Pixels())
    if (v >= kFirstSpriteEntry && v < 248) throw std::logic_error("cadde uses a sprite colour");
}

// The seed keeps counting through both loops: walls get 1 to 5, shop fronts 101 to 105, displays 6
// to 10.
Canvas DrawStreet() {
  Canvas c(kWidth, kHeight, fixed::Aqua);
  std::uint32_t seed = 1;
  for (const House& h : kHouses) {
    DrawUpperFloors(c, h, seed);
    DrawRooftop(c, h);
    DrawShopLevel(c, h, seed + 100);
    ++seed;
  }
  DrawPavement(c);
  // Needs a loop of its own after the pavement, which would otherwise paint over what stands on
  // it. The displays' feet are at row 346 + 16 = 362.
  for (const House& h : kHouses) DrawShopDisplay(c, h.trade, h.left + 6, h.right - h.left - 12, kShopBottom + 16, seed++);
  DrawBollards(c);
  DrawRoad(c);
  for (int x = 0; x < kWidth; ++x)
    for (int y = kSolidFrom; y < kHeight; ++y)
      if (c.At(x, y) == fixed::Aqua) throw std::logic_error("cadde has a hole below the sky");
  CheckStreetColours(c);
  return c;
}

}  // namespace

std::vector<GeneratedPicture> StreetPictures() {
  return {ListImage("cadde", BmpFormat::Indexed8, DrawStreet(), StreetColourTable())};
}
