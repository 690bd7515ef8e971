#pragma once
#include <cstdint>

#include "Canvas.h"

// A ball of fire with a ragged edge: white-hot in the middle at full heat,
// cooling towards dark red at the rim; heat 0..1 scales how hot it is.
void DrawFireball(Canvas& canvas, double cx, double cy, double radius, double heat, std::uint32_t seed);
// A puff of smoke, ragged like the fireball, darker at the rim.
void DrawSmoke(Canvas& canvas, double cx, double cy, double radius, double density, std::uint32_t seed);
// Tongues of flame rising from the bottom edge of the rectangle, their
// height a share (0..1) of its height; `phase` moves the flicker.
void DrawFlames(Canvas& canvas, int x, int y, int w, int h, double height, double phase, std::uint32_t seed);
