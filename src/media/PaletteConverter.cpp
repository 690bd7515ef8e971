/*
 * Converts 8-bit frames to 32-bit pixels and skips rows that match the copy kept from the previous
 * call. Convert first decides whether that copy, the palette and the target still describe what is
 * on screen; if not, it replaces all three and writes every row. Otherwise it compares row by row
 * and updates the copy as it goes.
 */
#include "media/PaletteConverter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// The pitch counts bytes, so the step is taken on a byte pointer; rows may have padding between
// them.
std::uint32_t* TargetRow(const PixelTarget& target, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) + y * target.pitch);
}

// Compares where the pixels lie, not what they hold. Drawing over the same memory goes unnoticed
// unless Forget is called.
bool SameTarget(const PixelTarget& a, const PixelTarget& b) {
  return a.pixels == b.pixels && a.pitch == b.pitch && a.width == b.width && a.height == b.height;
}

}  // namespace

// One pixel at a time through the 1 KiB palette, which stays in the cache
// beside the game's pictures.
void PaletteConverter::ConvertRow(const std::uint8_t* source, int width, std::uint32_t* target, int scale) const {
  const PaletteEntry* entries = palette_.data();
  if (scale == 1) {
    for (int x = 0; x < width; ++x) target[x] = entries[source[x]];
    return;
  }
  for (int x = 0; x < width; ++x) std::fill_n(target + x * scale, scale, entries[source[x]]);
}

void PaletteConverter::Keep(const Surface8& frame, const PaletteTable& palette) {
  // The caller may pass the surface that Frame() returned, which needs no copy onto itself.
  if (&frame != &last_) last_ = frame;
  palette_ = palette;
  known_ = false;
}

RowBand PaletteConverter::Convert(const Surface8& frame, const PaletteTable& palette, const PixelTarget& target) {
  const int width = frame.Width(), height = frame.Height();
  if (width <= 0 || height <= 0 || target.width <= 0 || target.height <= 0) return {};
  // The palette must match too: equal indices under a new palette give other colours.
  const bool rowsKnown = known_ && palette == palette_ && SameTarget(target, target_) && last_.Width() == width &&
                         last_.Height() == height;
  if (!rowsKnown) {
    palette_ = palette;
    last_ = frame;
    target_ = target;
    known_ = true;
  }
  const int scale = target.width / width;
  // A 640x480 frame on 1920x1440 has scale 3 and passes; on 1920x1080 the height fails, 480 * 3
  // being 1440.
  const bool whole = scale >= 1 && target.width == width * scale && target.height == height * scale;
  if (!whole) {
    // A screen smaller than the frame, or an odd size: the nearest pixel,
    // every row, every time; no screen the game runs on should need it.
    std::vector<std::uint8_t> row(std::size_t(target.width));
    for (int y = 0; y < target.height; ++y) {
      const std::uint8_t* source = frame.Row(int(std::int64_t(y) * height / target.height));
      // Rounding down keeps the index inside the frame: 640 pixels shown on 800 map x = 799 to
      // 639.
      for (int x = 0; x < target.width; ++x) row[std::size_t(x)] = source[std::int64_t(x) * width / target.width];
      const PaletteEntry* entries = palette_.data();
      std::uint32_t* out = TargetRow(target, y);
      for (int x = 0; x < target.width; ++x) out[x] = entries[row[std::size_t(x)]];
    }
    // With rowsKnown true nothing above copied the frame, so it is kept here.
    last_ = frame;
    return {0, target.height};
  }
  // Starts empty, so the first row written sets both ends.
  RowBand band{height, 0};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = frame.Row(y);
    if (rowsKnown) {
      if (std::memcmp(source, last_.Row(y), std::size_t(width)) == 0) continue;
      std::memcpy(last_.Row(y), source, std::size_t(width));
    }
    std::uint32_t* first = TargetRow(target, y * scale);
    ConvertRow(source, width, first, scale);
    // Copies the finished row downwards instead of converting it again.
    for (int repeat = 1; repeat < scale; ++repeat)
      std::memcpy(TargetRow(target, y * scale + repeat), first, std::size_t(width) * scale * sizeof(std::uint32_t));
    band.first = std::min(band.first, y);
    band.last = y + 1;
  }
  if (band.Empty()) return {};
  // One band spans all changes: rows 3 and 10 at scale 2 give [6, 22), unchanged rows between
  // included.
  return {band.first * scale, band.last * scale};
}
