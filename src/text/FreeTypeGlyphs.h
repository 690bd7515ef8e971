#pragma once
#include "text/FontRasterizer.h"

// FreeType's handles, declared here so that no other translation unit
// includes a FreeType header.
struct FT_LibraryRec_;
struct FT_FaceRec_;

// Renders the embedded Liberation Sans faces with FreeType: monochrome and
// hinted, the desktop build's glyphs and the source of the browser's tables.
class FreeTypeGlyphs : public GlyphSource {
 public:
  FreeTypeGlyphs();
  ~FreeTypeGlyphs() override;
  FreeTypeGlyphs(const FreeTypeGlyphs&) = delete;
  FreeTypeGlyphs& operator=(const FreeTypeGlyphs&) = delete;

  LineMetrics Metrics(SizedFace font) override;
  Glyph Render(SizedFace font, char32_t codePoint) override;

  // The glyph's picture as FreeType drew it, valid until the next call, and
  // its advance in whole pixels.
  MonoBitmap Bitmap(SizedFace font, char32_t codePoint, int& advance);
  // Whether the face has a glyph of its own for the code point.
  bool Has(SizedFace font, char32_t codePoint);

 private:
  FT_FaceRec_* FaceAt(SizedFace font);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* faces_[kFontFaceCount] = {};
  int faceSize_[kFontFaceCount] = {};  // the pixel size each face is set to now
};
