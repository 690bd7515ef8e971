/*
 * Serialises glyphs drawn by FreeType into the layout the header describes, one sized face after
 * another, each with its metrics ahead of its bitmaps. A code point the face lacks is left out,
 * and a reader then gives the missing-glyph box.
 */
#include "text/FreeTypeGlyphs.h"
#include "text/GlyphTable.h"

std::vector<std::uint8_t> DrawGlyphTable(FreeTypeGlyphs& glyphs, std::span<const SizedFace> sizes) {
  std::vector<std::uint8_t> table = {'Z', 'G', 'T', '1'};
  PutLittleEndian(table, std::uint32_t(sizes.size()), 2);
  const std::vector<char32_t> codePoints = TabledCodePoints();
  for (const SizedFace& font : sizes) {
    const LineMetrics metrics = glyphs.Metrics(font);
    PutLittleEndian(table, std::uint32_t(font.face), 1);
    PutLittleEndian(table, 0, 1);
    PutLittleEndian(table, std::uint32_t(font.pixelsPerEm), 2);
    PutLittleEndian(table, std::uint32_t(metrics.ascent), 2);
    PutLittleEndian(table, std::uint32_t(metrics.descent), 2);
    // The glyphs gather here first because their count precedes them in the table and is known
    // only after the last code point.
    std::vector<std::uint8_t> glyphTable;
    std::uint32_t count = 0;
    auto add = [&](char32_t codePoint) {
      int advance = 0;
      const MonoBitmap bitmap = glyphs.Bitmap(font, codePoint, advance);
      AppendTableGlyph(glyphTable, codePoint, advance, bitmap);
      ++count;
    };
    add(kMissingGlyph);
    for (char32_t codePoint : codePoints)
      if (glyphs.Has(font, codePoint)) add(codePoint);
    PutLittleEndian(table, count, 4);
    table.insert(table.end(), glyphTable.begin(), glyphTable.end());
  }
  return table;
}
