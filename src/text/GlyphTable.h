#pragma once
#include <cstdint>
#include <map>
#include <span>
#include <unordered_map>
#include <vector>

#include "text/FontRasterizer.h"

// Glyph tables: the glyphs of a few faces and sizes drawn ahead of time, for
// a build that has no FreeType (the browser). Each glyph is kept as the
// rasteriser's own bitmap, so the runs of ink made from it are the same.
//
// Layout, little-endian: "ZGT1", u16 number of sized faces; each sized face:
// u8 face, u8 0, u16 pixels per em, i16 ascent, i16 descent, u32 number of
// glyphs; each glyph: u32 code point (kMissingGlyph for the missing-glyph
// box), i16 advance, i16 left, i16 top, u16 width, u16 rows, then the rows
// at (width + 7) / 8 bytes each.
inline constexpr char32_t kMissingGlyph = 0xFFFFFFFF;

// The code points that tables carry: printable ASCII, Latin-1, Latin
// Extended-A (every Turkish letter) and the rest of code page 1254.
std::vector<char32_t> TabledCodePoints();

class TableGlyphs : public GlyphSource {
 public:
  // Reads a whole table; raises ComponentError naming what is wrong with it.
  explicit TableGlyphs(std::span<const std::uint8_t> table);

  // A size that is not in the table raises ComponentError; a code point that
  // is not gives the missing-glyph box, as the face would.
  LineMetrics Metrics(SizedFace font) override;
  Glyph Render(SizedFace font, char32_t codePoint) override;
  std::vector<SizedFace> Sizes() const;

 private:
  struct Sized {
    LineMetrics metrics;
    std::unordered_map<char32_t, Glyph> glyphs;
  };
  const Sized& At(SizedFace font) const;

  std::map<std::pair<int, int>, Sized> sizes_;  // by face and pixels per em
};

// Appends the low size bytes of value, lowest first.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int size);
// Appends a glyph as the table keeps it.
void AppendTableGlyph(std::vector<std::uint8_t>& table, char32_t codePoint, int advance, const MonoBitmap& bitmap);

class FreeTypeGlyphs;

// Draws the table of the given sizes with FreeType: every tabled code point
// the face has, and its missing-glyph box.
std::vector<std::uint8_t> DrawGlyphTable(FreeTypeGlyphs& glyphs, std::span<const SizedFace> sizes);
