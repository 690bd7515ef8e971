#pragma once
#include <cstdint>
#include <functional>

#include "Canvas.h"
#include "MasterPalette.h"

// Dithered ramp from t0 at y0 to t1 at y1 (and the same across x).
Paint VerticalRamp(Ramp ramp, double y0, double y1, double t0 = 0.0, double t1 = 1.0);
Paint HorizontalRamp(Ramp ramp, double x0, double x1, double t0 = 0.0, double t1 = 1.0);
// A rounded body lit from the upper left: brightest towards that side of the
// ellipse, darkest at the far rim, between lo and hi along the ramp.
Paint LitEllipse(Ramp ramp, double cx, double cy, double rx, double ry, double lo = 0.1, double hi = 1.0);
// An upright cylinder (pole, trunk, tank) lit from the left.
Paint LitCylinder(Ramp ramp, double left, double width, double lo = 0.1, double hi = 1.0);
// A mottled surface: fractal noise of the given cell size, tiling with the
// given periods (in pixels), mapped to lo..hi along the ramp.
Paint Mottled(Ramp ramp, double lo, double hi, double cell, int periodX, int periodY, std::uint32_t seed);

// Draws a line of `outline` around every shape: each key pixel that touches
// (side by side) a pixel that is neither key nor outline. Sprites read
// crisply on any background with it.
void AddOutline(Canvas& canvas, std::uint8_t key, std::uint8_t outline);
// Draws frames 0..count-1 and lays them side by side from the left on a
// strip of the given width; columns after the last frame keep the key.
Canvas DrawFrames(const std::function<Canvas(int frame)>& draw, int count, int stripWidth, std::uint8_t key);
