#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "media/Bitmap.h"
#include "media/Picture8.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"

// One named picture of the image list, cut into frames of PatternWidth x
// PatternHeight (0 = the whole picture) from the top-left, left to right,
// then top to bottom. Leftover columns and rows never show.
class TPictureCollectionItem {
 public:
  std::string Name;
  int PatternWidth = 0;
  int PatternHeight = 0;
  int SkipWidth = 0;
  int SkipHeight = 0;
  bool Transparent = false;
  std::uint32_t TransparentColor = 0;  // Windows colour: red in the low byte
  bool SystemMemory = false;

  // Loads the picture from a .bmp file.
  void LoadPicture(std::span<const std::uint8_t> bmpFile);
  const DecodedBitmap& Picture() const { return picture_; }

  int Width() const { return picture_.width; }
  int Height() const { return picture_.height; }
  int FrameWidth() const { return PatternWidth > 0 ? PatternWidth : picture_.width; }
  int FrameHeight() const { return PatternHeight > 0 ? PatternHeight : picture_.height; }
  int FrameCount() const;
  Rect FrameRect(int frame) const;

  // Converts the picture for the display's palette; done whenever the
  // display's surfaces are made.
  void Restore(const PaletteTable& palette);
  const Picture8& Surface() const { return surface_; }

  // Draws a frame with its top-left at (x, y), clipped, leaving out the key
  // colour when Transparent. A frame outside 0..FrameCount()-1 draws nothing.
  void Draw(Surface8& dest, int x, int y, int frame) const;
  // Rows first to end (exclusive) of a frame, drawn where Draw would put them.
  void DrawRows(Surface8& dest, int x, int y, int frame, int first, int end) const;
  // Whether every pixel of the frame's row py is drawn.
  bool FrameRowSolid(int frame, int py) const;
  // Whether the frame's pixel (px, py), relative to the frame, is drawn.
  bool FrameOpaqueAt(int frame, int px, int py) const;
  // The title logo's wave: row r of the frame is drawn at y + r, shifted by
  // round(amplitude * sin(2 pi (phase + r * 256 / period) / 256)), halves to even.
  void DrawRowWave(Surface8& dest, int x, int y, int frame, int amplitude, int period, int phase) const;

 private:
  DecodedBitmap picture_;
  Picture8 surface_;
};

class TDXImageList {
 public:
  std::vector<TPictureCollectionItem> Items;

  // Lookup ignoring letter case; raises "Image '%s' not found".
  TPictureCollectionItem& Find(std::string_view name);
  const TPictureCollectionItem& Find(std::string_view name) const;

  // The 256-entry colour table built from the 8-bit pictures in list order.
  PaletteTable MakeColorTable() const;
  void Restore(const PaletteTable& palette);
};
