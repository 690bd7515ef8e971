#include "platform/FontRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "platform/ComponentError.h"

namespace {

void Check(FT_Error error, const char* what) {
  if (error) throw ComponentError(std::string("FreeType: ") + what + " failed (error " + std::to_string(error) + ")");
}

std::uint64_t SizeKey(SizedFace font) {
  return std::uint64_t(font.face) << 56 | std::uint64_t(std::uint32_t(font.pixelsPerEm)) << 24;
}

// Code points end at U+10FFFF, so they fit below the size's bits.
std::uint64_t GlyphKey(SizedFace font, char32_t codePoint) {
  return SizeKey(font) | std::uint64_t(codePoint & 0xFFFFFF);
}

// One bit per pixel, most significant bit leftmost, as FT_RENDER_MODE_MONO
// leaves it.
bool InkAt(const FT_Bitmap& bitmap, int x, int y) {
  const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
  return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

}  // namespace

FontRasterizer::FontRasterizer() { Check(FT_Init_FreeType(&library_), "FT_Init_FreeType"); }

FontRasterizer::~FontRasterizer() {
  for (FT_Face face : faces_)
    if (face) FT_Done_Face(face);
  FT_Done_FreeType(library_);
}

FontRasterizer& FontRasterizer::Shared() {
  static FontRasterizer shared;
  return shared;
}

FT_FaceRec_* FontRasterizer::FaceAt(SizedFace font) {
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

const LineMetrics& FontRasterizer::Metrics(SizedFace font) {
  const auto [it, added] = metrics_.try_emplace(SizeKey(font));
  if (added) {
    // FreeType rounds the ascender up and the descender down to whole pixels:
    // Arial's cell, as Liberation Sans shares its vertical metrics. At small
    // sizes hinting can lift a capital's accent a pixel above the cell; the
    // cell is not grown for it, since that would move every baseline.
    const FT_Size_Metrics& size = FaceAt(font)->size->metrics;
    it->second = {int(size.ascender >> 6), int(-size.descender >> 6)};
  }
  return it->second;
}

const Glyph& FontRasterizer::GlyphOf(SizedFace font, char32_t codePoint) {
  const std::uint64_t key = GlyphKey(font, codePoint);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  return glyphs_.emplace(key, Render(font, codePoint)).first->second;
}

Glyph FontRasterizer::Render(SizedFace font, char32_t codePoint) {
  FT_Face ftFace = FaceAt(font);
  const FT_UInt index = FT_Get_Char_Index(ftFace, FT_ULong(codePoint));
  Check(FT_Load_Glyph(ftFace, index, FT_LOAD_TARGET_MONO), "FT_Load_Glyph");
  Check(FT_Render_Glyph(ftFace->glyph, FT_RENDER_MODE_MONO), "FT_Render_Glyph");

  const FT_GlyphSlot slot = ftFace->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  Glyph glyph;
  glyph.advance = int((slot->advance.x + 32) >> 6);
  for (int y = 0; y < int(bitmap.rows); ++y) {
    for (int x = 0; x < int(bitmap.width);) {
      if (!InkAt(bitmap, x, y)) { ++x; continue; }
      const int start = x;
      while (x < int(bitmap.width) && InkAt(bitmap, x, y)) ++x;
      glyph.runs.push_back({std::int16_t(slot->bitmap_left + start), std::int16_t(y - slot->bitmap_top),
                            std::int16_t(x - start)});
    }
  }
  return glyph;
}
