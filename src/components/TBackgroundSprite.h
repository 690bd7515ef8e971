#pragma once
#include "components/TDXImageList.h"
#include "components/TSprite.h"

// A scenery layer: frame 0 of its picture on every cell of a tile map, either
// once at (X, Y) or, when Tiled, repeated over the whole back buffer. It never
// collides and has no movement of its own.
class TBackgroundSprite : public TSprite {
 public:
  explicit TBackgroundSprite(TSpriteEngine& engine);

  bool Tiled = false;

  const TPictureCollectionItem* Image() const { return image_; }
  // The layer's extent follows from the image and the map; Width and Height
  // are left alone.
  void SetImage(const TPictureCollectionItem& image) { image_ = &image; }
  // Either value 0 or less makes the map empty, 0 by 0, and the layer then
  // draws nothing.
  void SetMapSize(int columns, int rows);
  int MapWidth() const { return columns_; }
  int MapHeight() const { return rows_; }

  // Tiled: the whole back buffer. Otherwise the map's extent with its
  // top-left at X and Y truncated towards zero.
  Rect GetBounds() const override;

  // Where a tiled layer puts its copies along one axis: from first to last
  // in steps of the tile size.
  struct TileSpan {
    int first, last;
    bool operator==(const TileSpan&) const = default;
  };
  // The offset is trunc(position) rem tile, keeping the sign of the dividend;
  // copies run from one tile before it to (extent + tile) / tile + 1 tiles
  // after, so they always cover the extent and a move by exactly one tile
  // changes nothing.
  static TileSpan TileSpanFor(double position, int tile, int extent);

 protected:
  void OnDraw(Surface8& dest) override;
  // A tiled layer covers the rows where its picture has no hole.
  void MarkCoveredRows(std::span<int> coveredBy, int index) const override;
  void OnDrawUncovered(Surface8& dest, std::span<const int> coveredBy, int index) override;

 private:
  // The tiled layer's rows from first to end (exclusive) of dest.
  void DrawTiled(Surface8& dest, int first, int end) const;

  const TPictureCollectionItem* image_ = nullptr;
  int columns_ = 0;
  int rows_ = 0;
};
