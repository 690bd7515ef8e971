#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Utf8Decode.h"
#include "platform/fonts/EmbeddedFonts.h"

// FreeType's handles, declared here so that the game's translation units
// never include a FreeType header.
struct FT_LibraryRec_;
struct FT_FaceRec_;

// A face at one size, in pixels per em: what metrics and glyphs belong to.
struct SizedFace {
  FontFace face = FontFace::Regular;
  int pixelsPerEm = 0;
};

// The vertical extent of a face's line cell at one size, in whole pixels.
struct LineMetrics {
  int ascent = 0;   // from the top of the cell down to the baseline
  int descent = 0;  // from the baseline down to the bottom of the cell
  int Height() const { return ascent + descent; }
};

// A horizontal run of set pixels, placed relative to the pen on the baseline:
// negative y is above the baseline.
struct InkRun {
  std::int16_t x, y, length;
};

struct Glyph {
  int advance = 0;
  std::vector<InkRun> runs;
};

// Renders Liberation Sans with FreeType in one bit per pixel, hinted, as text
// on a 256-colour surface was, and keeps every face, line metric and glyph it
// made: the game redraws the same few texts every frame. Not thread-safe; the
// game draws on one thread.
class FontRasterizer {
 public:
  FontRasterizer();
  ~FontRasterizer();
  FontRasterizer(const FontRasterizer&) = delete;
  FontRasterizer& operator=(const FontRasterizer&) = delete;

  // The instance the canvases share, so a glyph is rendered once per program.
  static FontRasterizer& Shared();

  const LineMetrics& Metrics(SizedFace font);
  // A code point missing from the face gives the face's missing-glyph box.
  const Glyph& GlyphOf(SizedFace font, char32_t codePoint);

  // Calls visit(glyph, penX) for each character of the UTF-8 text, the pen
  // starting at 0 and moving by each advance; returns the final pen position.
  template <class Visit>
  int LayOut(SizedFace font, std::string_view utf8, Visit&& visit) {
    int pen = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
      const Glyph& glyph = GlyphOf(font, NextCodePoint(utf8, pos));
      visit(glyph, pen);
      pen += glyph.advance;
    }
    return pen;
  }

  int TextWidth(SizedFace font, std::string_view utf8) {
    return LayOut(font, utf8, [](const Glyph&, int) {});
  }

  // Calls drawRun(x, y, length) for every run of ink of the text whose pen
  // starts at (x, baseline), in surface coordinates, unclipped.
  template <class DrawRun>
  void ForEachInkRun(SizedFace font, std::string_view utf8, int x, int baseline, DrawRun&& drawRun) {
    LayOut(font, utf8, [&](const Glyph& glyph, int pen) {
      for (const InkRun& run : glyph.runs) drawRun(x + pen + run.x, baseline + run.y, int(run.length));
    });
  }

 private:
  FT_FaceRec_* FaceAt(SizedFace font);
  Glyph Render(SizedFace font, char32_t codePoint);

  FT_LibraryRec_* library_ = nullptr;
  FT_FaceRec_* faces_[kFontFaceCount] = {};
  int faceSize_[kFontFaceCount] = {};  // the pixel size each face is set to now
  std::unordered_map<std::uint64_t, LineMetrics> metrics_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};
