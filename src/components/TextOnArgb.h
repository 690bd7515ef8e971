#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "components/TFont.h"

// Draws text in the font's colour, without a background, on a 32-bit buffer
// `width` pixels wide, each pixel 0xAARRGGBB (SDL_PIXELFORMAT_ARGB8888), for
// the windows drawn outside the 8-bit display: the loading screen. (x, y) is
// the top-left of the line cell, as for TCanvas::TextOut. Clipped.
void DrawTextArgb(std::span<std::uint32_t> pixels, int width, int x, int y, std::string_view utf8, const TFont& font);
