/*
 * Turns UTF-8 text into pixels from a table of 5 x 7 letter shapes, either as plain scaled blocks
 * or as large bevelled lettering. Both paths decode to code points first, so positions count
 * characters, not bytes, and a character without a glyph still takes up its cell. DrawText paints
 * straight onto the canvas, marks included. DrawBevelledText first builds a separate mask of the
 * letter bodies, then derives shadow, outline and bevel from which mask pixels lie near each
 * point.
 */
#include "PixelFont.h"

#include <string>

#include "text/Utf8Decode.h"

namespace {

// Each string must hold kGlyphWidth characters, as GlyphPixel indexes it without checking its
// length; a null mark means the letter has none.
struct Glyph {
  char32_t c;
  const char* rows[kGlyphHeight];
  const char* above = nullptr;  // the mark in row -2
  const char* below = nullptr;  // the mark in row 7
};

// The Turkish capitals repeat the bodies of C, G, I, O, S and U and add a mark. A letter with only
// a mark below needs an explicit nullptr to skip `above`. Lower-case letters have no entry and
// come out blank.
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'-', {".....", ".....", ".....", ".###.", ".....", ".....", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'/', {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}},
    {'&', {".##..", "#..#.", ".##..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {U'Ç', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}, nullptr, "..##."},
    {U'Ğ', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}, "#...#"},
    {U'İ', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}, "..#.."},
    {U'Ö', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, ".#.#."},
    {U'Ş', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}, nullptr, "..##."},
    {U'Ü', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}, ".#.#."},
};

const Glyph* Find(char32_t c) {
  for (const Glyph& g : kGlyphs)
    if (g.c == c) return &g;
  return nullptr;
}

std::u32string Letters(std::string_view text) {
  std::u32string letters;
  // The loop has no step of its own; it relies on NextCodePoint moving pos past what it read.
  for (std::size_t pos = 0; pos < text.size();) letters += NextCodePoint(text, pos);
  return letters;
}

}  // namespace

bool GlyphPixel(char32_t c, int col, int row) {
  const Glyph* g = Find(c);
  if (!g || col < 0 || col >= kGlyphWidth) return false;
  // A mark applies only in its own row, so row -1 and unmarked letters fall through to the body
  // test, which rejects rows outside 0 to 6.
  const char* mark = row == -kMarkRowsAbove ? g->above : row == kGlyphHeight ? g->below : nullptr;
  if (mark) return mark[col] == '#';
  return row >= 0 && row < kGlyphHeight && g->rows[row][col] == '#';
}

int TextWidth(std::string_view text, int scaleX) {
  const std::size_t count = Letters(text).size();
  // Each letter takes six font pixels, less the gap after the last: two letters at scale 3 give 2
  // * 6 * 3 - 3 = 33. Empty text is singled out because the formula would yield -scaleX.
  return count == 0 ? 0 : int(count) * (kGlyphWidth + 1) * scaleX - scaleX;
}

// Starts from the plain cell, 0 to 7, and widens it for marks it meets: Ö gives -2 to 7, Ş gives 0
// to 8. Empty text keeps the plain cell.
InkRows TextInkRows(std::string_view text) {
  InkRows rows;
  for (char32_t c : Letters(text))
    if (const Glyph* g = Find(c)) {
      if (g->above) rows.top = -kMarkRowsAbove;
      if (g->below) rows.bottom = kGlyphHeight + kMarkRowsBelow;
    }
  return rows;
}

// `y` is the top of the letter body, so marks above land higher: with y 20 and scaleY 2 they start
// at 16.
void DrawText(Canvas& canvas, int x, int y, std::string_view text, int scaleX, int scaleY, const Paint& paint) {
  const std::u32string letters = Letters(text);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int left = x + int(i) * (kGlyphWidth + 1) * scaleX;
    for (int row = -kMarkRowsAbove; row < kGlyphHeight + kMarkRowsBelow; ++row)
      for (int col = 0; col < kGlyphWidth; ++col)
        if (GlyphPixel(letters[i], col, row))
          canvas.FillRect(left + col * scaleX, y + row * scaleY, scaleX, scaleY, paint);
  }
}

namespace {

// The letters' shape at their size: a block per font pixel, with diagonal
// steps (two pixels touching only at a corner) joined by a stroke so that
// slanted strokes come out straight; then grown by `thicken`.
Canvas LetterMask(std::string_view text, const BevelStyle& style, int margin) {
  const int w = TextWidth(text, style.scaleX) + 2 * margin, h = kGlyphHeight * style.scaleY + 2 * margin;
  Canvas mask(w, h, 0);
  const std::u32string letters = Letters(text);
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const int left = margin + int(i) * (kGlyphWidth + 1) * style.scaleX;
    auto set = [&](int col, int row) {
      // The row limit keeps marks out: GlyphPixel would also answer for row 7, which the diagonal
      // test reaches through row + 1.
      return col >= 0 && row >= 0 && col < kGlyphWidth && row < kGlyphHeight && GlyphPixel(letters[i], col, row);
    };
    auto centre = [&](int col, int row) {
      return Point{left + (col + 0.5) * style.scaleX, margin + (row + 0.5) * style.scaleY};
    };
    for (int row = 0; row < kGlyphHeight; ++row)
      for (int col = 0; col < kGlyphWidth; ++col) {
        if (!set(col, row)) continue;
        mask.FillRect(left + col * style.scaleX, margin + row * style.scaleY, style.scaleX, style.scaleY, 1);
        // Only the row below is examined, so a pair is joined once. In V, (0, 4) and (1, 5) are
        // set while (1, 4) and (0, 5) are empty, so a stroke links their centres.
        for (int side : {-1, 1})
          if (set(col + side, row + 1) && !set(col + side, row) && !set(col, row + 1))
            mask.Stroke(centre(col, row), centre(col + side, row + 1), style.scaleX * 1.15, 1);
      }
  }
  // Growth reads from a copy; testing the mask while writing it would let new pixels grow again
  // and smear right and down.
  const Canvas thin = mask;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (thin.At(x, y))
        mask.FillRect(x - style.thicken, y - style.thicken, 2 * style.thicken + 1, 2 * style.thicken + 1, 1);
  return mask;
}

}  // namespace

void DrawBevelledText(Canvas& canvas, int x, int y, std::string_view text, const BevelStyle& style) {
  const int margin = style.thicken + 2;
  const Canvas letters = LetterMask(text, style, margin);
  const int w = letters.Width(), h = letters.Height();
  auto inside = [&](int px, int py) {
    return letters.Contains(px, py) && letters.At(px, py) != 0;
  };
  auto touches = [&](int px, int py) {
    return inside(px - 1, py) || inside(px + 1, py) || inside(px, py - 1) || inside(px, py + 1);
  };
  // Takes the margin back off, so the letter body before thickening starts at canvas (x, y).
  const int ox = x - margin, oy = y - margin;
  // The shadow is the mask shifted right and down, drawn only where neither letter nor outline
  // will go.
  for (int py = -1; py < h + style.shadowOffset + 1; ++py)
    for (int px = -1; px < w + style.shadowOffset + 1; ++px)
      if (inside(px - style.shadowOffset, py - style.shadowOffset) && !inside(px, py) && !touches(px, py))
        canvas.Set(ox + px, oy + py, style.shadow);
  for (int py = -1; py <= h; ++py)
    for (int px = -1; px <= w; ++px) {
      if (!inside(px, py)) {
        if (touches(px, py)) canvas.Set(ox + px, oy + py, style.outline);
        continue;
      }
      int towardsLight = style.bevel + 1, towardsShade = style.bevel + 1;
      // Counting down leaves the smallest distance at which an empty pixel is met on each side;
      // bevel + 1 means none within reach.
      for (int d = style.bevel; d >= 1; --d) {
        if (!inside(px - d, py - d) || !inside(px, py - d) || !inside(px - d, py)) towardsLight = d;
        if (!inside(px + d, py + d) || !inside(px, py + d) || !inside(px + d, py)) towardsShade = d;
      }
      std::uint8_t entry = style.face(ox + px, oy + py);
      // The nearer edge wins and a tie goes to dark: with bevel 3, distances 1 to light and 3 to
      // shade give light, while 2 and 2 give dark. Pixels out of reach of both keep the face.
      if (towardsShade <= style.bevel && towardsShade <= towardsLight) entry = style.dark;
      else if (towardsLight <= style.bevel) entry = style.light;
      canvas.Set(ox + px, oy + py, entry);
    }
}
