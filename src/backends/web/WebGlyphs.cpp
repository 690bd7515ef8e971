#include <cstdint>

#include "text/GlyphTable.h"

// The glyph table the build drew with FreeType, embedded by the generated
// assembler file.
extern "C" const std::uint8_t zibbo_glyph_table_begin[], zibbo_glyph_table_end[];

std::unique_ptr<GlyphSource> MakeGlyphSource() {
  return std::make_unique<TableGlyphs>(std::span<const std::uint8_t>(zibbo_glyph_table_begin, zibbo_glyph_table_end));
}
