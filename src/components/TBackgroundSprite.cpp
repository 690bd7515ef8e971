/*
 * Draws a scenery layer either once, cell by cell, or repeated over the whole buffer. For tiled
 * layers, MarkCoveredRows notes the rows this layer hides completely, and OnDrawUncovered later
 * skips the rows that a higher index hides. Both take their copies' places from TileSpanFor, as
 * DrawTiled does, so the marked rows match the drawn ones.
 */
#include "components/TBackgroundSprite.h"

#include <algorithm>

#include "components/TSpriteEngine.h"

TBackgroundSprite::TBackgroundSprite(TSpriteEngine& engine) : TSprite(engine) { CanCollide = false; }

void TBackgroundSprite::SetMapSize(int columns, int rows) {
  // One bad value empties both counts, so testing columns_ alone is enough to detect an empty map
  // elsewhere.
  const bool empty = columns <= 0 || rows <= 0;
  columns_ = empty ? 0 : columns;
  rows_ = empty ? 0 : rows;
}

Rect TBackgroundSprite::GetBounds() const {
  if (Tiled) return Engine().SurfaceRect();
  const int left = static_cast<int>(X), top = static_cast<int>(Y);
  if (!image_) return {left, top, left, top};
  return {left, top, left + image_->FrameWidth() * columns_, top + image_->FrameHeight() * rows_};
}

void TBackgroundSprite::OnDraw(Surface8& dest) {
  if (!image_ || columns_ == 0) return;
  if (Tiled) {
    DrawTiled(dest, 0, dest.Height());
    return;
  }
  const int left = static_cast<int>(X), top = static_cast<int>(Y);
  const int w = image_->FrameWidth(), h = image_->FrameHeight();
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) image_->Draw(dest, left + column * w, top + row * h, 0);
}

TBackgroundSprite::TileSpan TBackgroundSprite::TileSpanFor(double position, int tile, int extent) {
  // At position -5, tile 32 and extent 640 the offset is -5, first is -37 and last is -5 + 22 * 32
  // = 699. Position 37 gives offset 5, the same as position 5. The tile must not be 0, which
  // callers check first.
  const int offset = static_cast<int>(position) % tile;
  return {offset - tile, offset + ((extent + tile) / tile + 1) * tile};
}

// Every cell shows frame 0, so a tiled map is frame 0 repeated with the
// frame's own period.
void TBackgroundSprite::DrawTiled(Surface8& dest, int first, int end) const {
  const int w = image_->FrameWidth(), h = image_->FrameHeight();
  // A size of 0 would divide by zero in TileSpanFor.
  if (w <= 0 || h <= 0) return;
  const TileSpan columns = TileSpanFor(X, w, dest.Width()), rows = TileSpanFor(Y, h, dest.Height());
  for (int y = rows.first; y <= rows.last; y += h) {
    if (y + h <= first || y >= end) continue;
    // The row limits are turned into rows of this copy: with y = -5 and first = 10, drawing starts
    // at the picture's row 15.
    for (int x = columns.first; x <= columns.last; x += w) image_->DrawRows(dest, x, y, 0, first - y, end - y);
  }
}

// Its copies run across the whole width, so a row of the picture without a
// hole covers the whole row of the back buffer.
void TBackgroundSprite::MarkCoveredRows(std::span<int> coveredBy, int index) const {
  if (!Tiled || !image_ || columns_ == 0) return;
  const int h = image_->FrameHeight(), height = int(coveredBy.size());
  if (h <= 0 || image_->FrameWidth() <= 0) return;
  const TileSpan rows = TileSpanFor(Y, h, height);
  // The index replaces any earlier one, so when layers mark in drawing order, each row ends up
  // with the last layer that hides it.
  for (int y = rows.first; y <= rows.last; y += h)
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row)
      if (image_->FrameRowSolid(0, row - y)) coveredBy[std::size_t(row)] = index;
}

void TBackgroundSprite::OnDrawUncovered(Surface8& dest, std::span<const int> coveredBy, int index) {
  if (!Tiled || !image_ || columns_ == 0) {
    OnDraw(dest);
    return;
  }
  // Each run of rows that no later sprite covers.
  const int height = std::min(dest.Height(), int(coveredBy.size()));
  // With index 1 and coveredBy {3, 1, 1, 3}, only rows 1 and 2 are drawn, in one call with first 1
  // and end 3. A row marked with the layer's own index is still drawn.
  for (int first = 0; first < height;) {
    if (coveredBy[std::size_t(first)] > index) {
      ++first;
      continue;
    }
    int end = first + 1;
    while (end < height && coveredBy[std::size_t(end)] <= index) ++end;
    DrawTiled(dest, first, end);
    first = end;
  }
}
