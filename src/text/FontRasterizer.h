#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/Utf8Decode.h"
#include "text/fonts/EmbeddedFonts.h"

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

// A glyph's picture at one bit per pixel, most significant bit leftmost, as
// a monochrome rasteriser leaves it; left and top place its top-left pixel
// from the pen on the baseline (top counts upwards).
struct MonoBitmap {
  int width = 0, rows = 0, pitch = 0;  // pitch: bytes from one row to the next
  int left = 0, top = 0;
  const std::uint8_t* bits = nullptr;
};

// The picture's runs of ink, row by row, left to right.
std::vector<InkRun> InkRunsOf(const MonoBitmap& bitmap);

// Where metrics and glyphs come from. The desktop build renders Liberation
// Sans with FreeType in one bit per pixel, hinted, as text on a 256-colour
// surface was; the browser build reads tables that FreeType drew at build
// time, so both show the same pixels.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual LineMetrics Metrics(SizedFace font) = 0;
  // A code point missing from the face gives the face's missing-glyph box.
  virtual Glyph Render(SizedFace font, char32_t codePoint) = 0;
};

// The build's own source; each build links one definition.
std::unique_ptr<GlyphSource> MakeGlyphSource();

// Keeps every line metric and glyph its source made: the game redraws the
// same few texts every frame. Not thread-safe; the game draws on one thread.
class FontRasterizer {
 public:
  explicit FontRasterizer(std::unique_ptr<GlyphSource> source) : source_(std::move(source)) {}
  FontRasterizer(const FontRasterizer&) = delete;
  FontRasterizer& operator=(const FontRasterizer&) = delete;

  // The instance the canvases share, so a glyph is rendered once per program.
  static FontRasterizer& Shared();

  const LineMetrics& Metrics(SizedFace font);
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
  std::unique_ptr<GlyphSource> source_;
  std::unordered_map<std::uint64_t, LineMetrics> metrics_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
};
