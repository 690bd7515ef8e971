#include "text/FreeTypeGlyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "platform/ComponentError.h"

namespace {

void Check(FT_Error error, const char* what) {
  if (error) throw ComponentError(std::string("FreeType: ") + what + " failed (error " + std::to_string(error) + ")");
}

}  // namespace

std::unique_ptr<GlyphSource> MakeGlyphSource() { return std::make_unique<FreeTypeGlyphs>(); }

FreeTypeGlyphs::FreeTypeGlyphs() { Check(FT_Init_FreeType(&library_), "FT_Init_FreeType"); }

FreeTypeGlyphs::~FreeTypeGlyphs() {
  for (FT_Face face : faces_)
    if (face) FT_Done_Face(face);
  FT_Done_FreeType(library_);
}

FT_FaceRec_* FreeTypeGlyphs::FaceAt(SizedFace font) {
  const int slot = int(font.face);
  if (!faces_[slot]) {
    const std::span<const std::uint8_t> file = EmbeddedFontFile(font.face);
    Check(FT_New_Memory_Face(library_, file.data(), FT_Long(file.size()), 0, &faces_[slot]), "FT_New_Memory_Face");
  }
  if (faceSize_[slot] != font.pixelsPerEm) {
    Check(FT_Set_Pixel_Sizes(faces_[slot], 0, FT_UInt(font.pixelsPerEm)), "FT_Set_Pixel_Sizes");
    faceSize_[slot] = font.pixelsPerEm;
  }
  return faces_[slot];
}

LineMetrics FreeTypeGlyphs::Metrics(SizedFace font) {
  // FreeType rounds the ascender up and the descender down to whole pixels:
  // Arial's cell, as Liberation Sans shares its vertical metrics. At small
  // sizes hinting can lift a capital's accent a pixel above the cell; the
  // cell is not grown for it, since that would move every baseline.
  const FT_Size_Metrics& size = FaceAt(font)->size->metrics;
  return {int(size.ascender >> 6), int(-size.descender >> 6)};
}

bool FreeTypeGlyphs::Has(SizedFace font, char32_t codePoint) {
  return FT_Get_Char_Index(FaceAt(font), FT_ULong(codePoint)) != 0;
}

MonoBitmap FreeTypeGlyphs::Bitmap(SizedFace font, char32_t codePoint, int& advance) {
  FT_Face ftFace = FaceAt(font);
  const FT_UInt index = FT_Get_Char_Index(ftFace, FT_ULong(codePoint));
  Check(FT_Load_Glyph(ftFace, index, FT_LOAD_TARGET_MONO), "FT_Load_Glyph");
  Check(FT_Render_Glyph(ftFace->glyph, FT_RENDER_MODE_MONO), "FT_Render_Glyph");
  const FT_GlyphSlot slot = ftFace->glyph;
  advance = int((slot->advance.x + 32) >> 6);
  return {int(slot->bitmap.width), int(slot->bitmap.rows), slot->bitmap.pitch, slot->bitmap_left, slot->bitmap_top,
          slot->bitmap.buffer};
}

Glyph FreeTypeGlyphs::Render(SizedFace font, char32_t codePoint) {
  Glyph glyph;
  glyph.runs = InkRunsOf(Bitmap(font, codePoint, glyph.advance));
  return glyph;
}
