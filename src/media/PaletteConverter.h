#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Palette.h"
#include "platform/Surface8.h"

// 32-bit pixels in the palette's layout (0x00RRGGBB) where a frame shows.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;  // the frame's top-left pixel
  std::ptrdiff_t pitch = 0;         // bytes from one row to the next
  int width = 0, height = 0;        // the frame's size there
};

// Rows of the target, [first, last), that a conversion wrote.
struct RowBand {
  int first = 0, last = 0;
  bool Empty() const { return last <= first; }
};

// Turns 8-bit frames into 32-bit pixels through their palette, frame after
// frame into the same target, and writes only what changed: a row whose
// indices and palette are the ones it converted last time is left alone in
// the target. A frame shown at a whole multiple of its size is repeated in
// blocks of whole pixels, which keeps it crisp; any other size takes the
// nearest pixel.
class PaletteConverter {
 public:
  RowBand Convert(const Surface8& frame, const PaletteTable& palette, const PixelTarget& target);
  // The target's pixels can no longer be trusted (a new surface, something
  // drawn over them): the next conversion writes every row.
  void Forget() { known_ = false; }
  // A frame that could not be converted (no target for it yet) becomes the
  // last one all the same, and the next conversion writes every row.
  void Keep(const Surface8& frame, const PaletteTable& palette);
  // The last frame converted, and its palette.
  const Surface8& Frame() const { return last_; }
  const PaletteTable& Palette() const { return palette_; }

 private:
  void ConvertRow(const std::uint8_t* source, int width, std::uint32_t* target, int scale) const;

  bool known_ = false;
  Surface8 last_;
  PaletteTable palette_{};
  PixelTarget target_;
};
