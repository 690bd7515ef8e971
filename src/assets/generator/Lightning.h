#pragma once
#include <cstdint>

#include "Canvas.h"
#include "Rng.h"

// A jagged bolt from one point to another: the straight path is split again
// and again with its midpoints pushed sideways, drawn as a bright core in a
// coloured glow, with the odd fork.
struct BoltStyle {
  std::uint8_t core, glow;
  double jag = 0.28;     // sideways push, as a share of each piece's length
  int forkChance = 4;    // one piece in this many forks
};
void DrawBolt(Canvas& canvas, Point from, Point to, const BoltStyle& style, Rng& rng);
