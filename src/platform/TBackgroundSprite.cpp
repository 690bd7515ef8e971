/*
 * Draws a grid made of copies of the image's frame 0, either once at the sprite's position or,
 * when Tiled, repeated over the whole surface.
 */
#include "platform/TBackgroundSprite.h"

#include "platform/TSpriteEngine.h"

TBackgroundSprite::TBackgroundSprite(TSpriteEngine& engine) : TSprite(engine) { CanCollide = false; }

void TBackgroundSprite::SetMapSize(int columns, int rows) {
  // One bad dimension zeroes both, so OnDraw need only test columns_ to know the map is empty.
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
    DrawTiled(dest);
    return;
  }
  const int left = static_cast<int>(X), top = static_cast<int>(Y);
  const int w = image_->FrameWidth(), h = image_->FrameHeight();
  for (int row = 0; row < rows_; ++row)
    for (int column = 0; column < columns_; ++column) image_->Draw(dest, left + column * w, top + row * h, 0);
}

// The span starts left of 0 and ends past extent whatever the sign of position. With position 25,
// tile 10 and extent 100, offset is 5 and the span runs from -5 to 125.
TBackgroundSprite::TileSpan TBackgroundSprite::TileSpanFor(double position, int tile, int extent) {
  const int offset = static_cast<int>(position) % tile;
  return {offset - tile, offset + ((extent + tile) / tile + 1) * tile};
}

// Every cell shows frame 0, so a tiled map is frame 0 repeated with the
// frame's own period.
void TBackgroundSprite::DrawTiled(Surface8& dest) const {
  const int w = image_->FrameWidth(), h = image_->FrameHeight();
  // A zero size would divide by zero in TileSpanFor and keep the loops below from advancing.
  if (w <= 0 || h <= 0) return;
  const TileSpan columns = TileSpanFor(X, w, dest.Width()), rows = TileSpanFor(Y, h, dest.Height());
  for (int y = rows.first; y <= rows.last; y += h)
    for (int x = columns.first; x <= columns.last; x += w) image_->Draw(dest, x, y, 0);
}
