/*
 * Turns one-bit glyph pictures into horizontal runs of ink and caches what the glyph source
 * returns. Both caches use a 64-bit key packed from face and size; a glyph's key adds the code
 * point in the low 24 bits.
 */
#include "text/FontRasterizer.h"

namespace {

std::uint64_t SizeKey(SizedFace font) {
  return std::uint64_t(font.face) << 56 | std::uint64_t(std::uint32_t(font.pixelsPerEm)) << 24;
}

// Code points end at U+10FFFF, so they fit below the size's bits.
std::uint64_t GlyphKey(SizedFace font, char32_t codePoint) {
  return SizeKey(font) | std::uint64_t(codePoint & 0xFFFFFF);
}

bool InkAt(const MonoBitmap& bitmap, int x, int y) {
  const std::uint8_t* row = bitmap.bits + std::ptrdiff_t(y) * bitmap.pitch;
  // Bit 7 is the leftmost pixel: x = 10 reads byte 1 shifted right by 5.
  return (row[x >> 3] >> (7 - (x & 7))) & 1;
}

}  // namespace

std::vector<InkRun> InkRunsOf(const MonoBitmap& bitmap) {
  std::vector<InkRun> runs;
  for (int y = 0; y < bitmap.rows; ++y) {
    for (int x = 0; x < bitmap.width;) {
      if (!InkAt(bitmap, x, y)) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < bitmap.width && InkAt(bitmap, x, y)) ++x;
      // Top counts upwards but a run's y counts downwards: with top 9, row 0 lands at y = -9.
      runs.push_back({std::int16_t(bitmap.left + start), std::int16_t(y - bitmap.top), std::int16_t(x - start)});
    }
  }
  return runs;
}

FontRasterizer& FontRasterizer::Shared() {
  static FontRasterizer shared(MakeGlyphSource());
  return shared;
}

const LineMetrics& FontRasterizer::Metrics(SizedFace font) {
  const auto [it, added] = metrics_.try_emplace(SizeKey(font));
  if (added) it->second = source_->Metrics(font);
  return it->second;
}

// The returned reference survives later insertions, since unordered_map does not move its elements
// when it rehashes.
const Glyph& FontRasterizer::GlyphOf(SizedFace font, char32_t codePoint) {
  const std::uint64_t key = GlyphKey(font, codePoint);
  if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
  return glyphs_.emplace(key, source_->Render(font, codePoint)).first->second;
}
