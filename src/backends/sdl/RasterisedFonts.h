#pragma once
#include <span>
#include <vector>

#include "text/FontRasterizer.h"

struct ImFont;
struct ImFontAtlas;

// Fills Dear ImGui's font atlas with glyphs made by the game's own
// rasteriser: Liberation Sans in one bit per pixel, hinted, every glyph and
// every advance on whole pixels. ImGui's own rasteriser places glyphs at
// fractions of a pixel and smooths them, which spaces small menu text
// unevenly ("Oyun un konusu"); these read like the menus of the time, and
// exactly like the text the game draws on its frames. Builds the atlas;
// returns one font per face asked for, in the same order, with the line
// cell of the game's texts (FontSize = ascent + descent).
std::vector<ImFont*> LoadRasterisedFonts(ImFontAtlas& atlas, std::span<const SizedFace> faces);
