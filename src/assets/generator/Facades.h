#pragma once
#include <cstdint>
#include <string_view>

#include "Canvas.h"
#include "MasterPalette.h"
#include "ShopWindows.h"

// Pieces of the street's house fronts, shared by the street and the
// pictures that show a bit of it.

// Bricks 14 x 6 in running bond with light mortar, each brick its own shade.
Paint BrickWall(Ramp brick, std::uint8_t mortar, std::uint32_t seed);
// A window in a frame with a sill: lit ones glow with curtains drawn to the
// sides, dark ones mirror the evening sky.
void DrawWindow(Canvas& canvas, int x, int y, int w, int h, bool lit, std::uint32_t seed);
// A shop sign: a board with capitals, or glowing neon tubes when `neon`.
struct SignStyle {
  std::uint8_t board, rim, letters, glow;
  bool neon;
};
void DrawSign(Canvas& canvas, int x, int y, int w, int h, std::string_view text, const SignStyle& style);
// A striped canvas awning with a scalloped hem.
void DrawAwning(Canvas& canvas, int x, int y, int w, int h, Ramp first, Ramp second);
// A lit shop window showing the shop's trade, and its door.
void DrawShopFront(Canvas& canvas, int x, int y, int w, int h, int doorX, Trade trade, std::uint32_t seed);
