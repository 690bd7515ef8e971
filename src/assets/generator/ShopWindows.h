#pragma once
#include <cstdint>

#include "Canvas.h"

// What each shop on the street sells decides what its window shows.
enum class Trade { Grocer, Kebab, TeaHouse, Pharmacy, Barber };

// The lit inside of a shop window in the given rectangle.
void DrawShopInterior(Canvas& canvas, Trade trade, int x, int y, int w, int h, std::uint32_t seed);
// What stands outside the shop on the pavement, its foot at `ground`.
void DrawShopDisplay(Canvas& canvas, Trade trade, int x, int w, int ground, std::uint32_t seed);
