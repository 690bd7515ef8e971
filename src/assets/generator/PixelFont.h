#pragma once
#include <string_view>

#include "Canvas.h"
#include "MasterPalette.h"

// A tiny 5 x 7 capital font of our own for shop signs, labels and the logo,
// with the Turkish capitals Ç, Ğ, İ, Ö, Ş, Ü. Texts are UTF-8. Letters are
// scaled by whole pixels; one font pixel of space between them.
inline constexpr int kGlyphWidth = 5, kGlyphHeight = 7;
// The marks of the Turkish capitals stand outside the 7-row cell, as on a
// printed sign: dots and the breve two rows above it (row -2, a row of
// space between), cedillas in the row below it (row 7).
inline constexpr int kMarkRowsAbove = 2, kMarkRowsBelow = 1;

// Whether font pixel (col, row) of the character is set, for rows
// -kMarkRowsAbove to kGlyphHeight + kMarkRowsBelow - 1; characters the font
// does not have are blank.
bool GlyphPixel(char32_t c, int col, int row);
int TextWidth(std::string_view text, int scaleX);

// The font rows a text's letters cover: from `top` (negative when a letter
// carries a mark above) up to, not including, `bottom`.
struct InkRows {
  int top = 0, bottom = kGlyphHeight;
  int Count() const { return bottom - top; }
};
InkRows TextInkRows(std::string_view text);
void DrawText(Canvas& canvas, int x, int y, std::string_view text, int scaleX, int scaleY, const Paint& paint);

// Big letters with a chiselled edge: a light bevel on the upper-left sides,
// a dark one on the lower-right (the letters' bodies only, without marks), the face painted by `face`, a dark outline
// and a drop shadow.
struct BevelStyle {
  int scaleX = 6, scaleY = 8;
  int thicken = 1;  // extra pixels of weight around each stroke
  int bevel = 3;
  Paint face;
  std::uint8_t light = 0, dark = 0, outline = 0, shadow = 0;
  int shadowOffset = 3;
};
void DrawBevelledText(Canvas& canvas, int x, int y, std::string_view text, const BevelStyle& style);
