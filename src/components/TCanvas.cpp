/*
 * Draws text, rectangles and pictures into the bound 8-bit surface. Text and rectangles turn their
 * colour into a palette index through MatchColor and then write through Fill, which clips.
 * Pictures already hold indices and are copied row by row. MatchColor remembers its answers until
 * the palette's content changes.
 */
#include "components/TCanvas.h"

#include <algorithm>
#include <cstring>

#include "text/FontRasterizer.h"

namespace {

// Rectangles that do not meet give a right edge at or before the left, or a bottom at or above the
// top, so callers must test for an empty result.
Rect Intersection(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

}  // namespace

void TCanvas::Bind(Surface8* surface, const PaletteTable* palette) {
  surface_ = surface;
  palette_ = palette;
}

void TCanvas::TextOut(int x, int y, std::string_view utf8) {
  if (!Bound()) return;
  FontRasterizer& fonts = FontRasterizer::Shared();
  const SizedFace font = SizedFaceOf(Font);
  const LineMetrics& metrics = fonts.Metrics(font);
  if (Brush.Style == TBrushStyle::bsSolid)
    FillRect({x, y, x + fonts.TextWidth(font, utf8), y + metrics.Height()});

  // The ink is matched once for the whole text. Each run is a strip one pixel high that Fill clips
  // by itself, so text partly off the surface is cut at the edge.
  const std::uint8_t ink = MatchColor(Font.Color);
  fonts.ForEachInkRun(font, utf8, x, y + metrics.ascent,
                      [&](int runX, int runY, int length) { Fill({runX, runY, runX + length, runY + 1}, ink); });
}

int TCanvas::TextWidth(std::string_view utf8) {
  return FontRasterizer::Shared().TextWidth(SizedFaceOf(Font), utf8);
}

int TCanvas::TextHeight(std::string_view) {
  return FontRasterizer::Shared().Metrics(SizedFaceOf(Font)).Height();
}

void TCanvas::FillRect(const Rect& r) {
  if (!Bound() || Brush.Style == TBrushStyle::bsClear) return;
  Fill(r, MatchColor(Brush.Color));
}

void TCanvas::Draw(int x, int y, const Picture8& picture) {
  if (!Bound()) return;
  const Rect visible = Intersection({x, y, x + picture.Width(), y + picture.Height()}, surface_->Bounds());
  // A negative width would become a huge byte count in memcpy. The height needs no test, as the
  // row loop then does not run.
  if (visible.Width() <= 0) return;
  // The source starts as far in as the left edge was cut: at x = -3, column 3 of the picture lands
  // in column 0.
  for (int row = visible.top; row < visible.bottom; ++row)
    std::memcpy(surface_->Row(row) + visible.left, picture.Row(row - y) + (visible.left - x),
                std::size_t(visible.Width()));
}

std::uint8_t TCanvas::MatchColor(std::uint32_t colorRef) {
  // This must come before the lookup, or an index matched to the old palette would be returned.
  if (*palette_ != matchedPalette_) {
    matchedPalette_ = *palette_;
    matches_.clear();
  }
  // A new colour is entered once and its nearest index filled in below; a known one skips the
  // palette search.
  const auto [it, added] = matches_.try_emplace(colorRef);
  if (added) {
    const PaletteEntry wanted = EntryFromColorRef(colorRef);
    it->second = NearestIndex(*palette_, RedOf(wanted), GreenOf(wanted), BlueOf(wanted));
  }
  return it->second;
}

void TCanvas::Fill(const Rect& r, std::uint8_t index) {
  const Rect visible = Intersection(r, surface_->Bounds());
  if (visible.Width() <= 0) return;
  for (int row = visible.top; row < visible.bottom; ++row)
    std::memset(surface_->Row(row) + visible.left, index, std::size_t(visible.Width()));
}
