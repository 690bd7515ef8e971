#include "platform/PaletteConverter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

// A pair is stored as one 64-bit word, its first pixel in the low half.
static_assert(std::endian::native == std::endian::little);

namespace {

std::uint32_t* TargetRow(const PixelTarget& target, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) + y * target.pitch);
}

bool SameTarget(const PixelTarget& a, const PixelTarget& b) {
  return a.pixels == b.pixels && a.pitch == b.pitch && a.width == b.width && a.height == b.height;
}

}  // namespace

void PaletteConverter::TakePalette(const PaletteTable& palette) {
  if (palette == palette_) return;
  palette_ = palette;
  pairsCurrent_ = false;
}

// Two pixels a lookup in the 512 KiB table of pairs took about two thirds of
// the time of one at a time through the 1 KiB palette (see BENCHMARKS.md).
void PaletteConverter::ConvertRow(const std::uint8_t* source, int width, std::uint32_t* target, int scale) {
  const PaletteEntry* entries = palette_.data();
  if (scale != 1) {
    for (int x = 0; x < width; ++x) std::fill_n(target + x * scale, scale, entries[source[x]]);
    return;
  }
  if (!pairsCurrent_) {
    pairs_.resize(65536);
    for (std::size_t second = 0; second < 256; ++second)
      for (std::size_t first = 0; first < 256; ++first)
        pairs_[second << 8 | first] = std::uint64_t(entries[second]) << 32 | entries[first];
    pairsCurrent_ = true;
  }
  const std::uint64_t* pairs = pairs_.data();
  int x = 0;
  for (; x + 1 < width; x += 2) {
    const std::uint64_t pair = pairs[std::size_t(source[x + 1]) << 8 | source[x]];
    std::memcpy(target + x, &pair, sizeof pair);
  }
  if (x < width) target[x] = entries[source[x]];
}

RowBand PaletteConverter::Convert(const Surface8& frame, const PaletteTable& palette, const PixelTarget& target) {
  const int width = frame.Width(), height = frame.Height();
  if (width <= 0 || height <= 0 || target.width <= 0 || target.height <= 0) return {};
  const bool rowsKnown = known_ && palette == palette_ && SameTarget(target, target_) && last_.Width() == width &&
                         last_.Height() == height;
  if (!rowsKnown) {
    TakePalette(palette);
    last_ = frame;
    target_ = target;
    known_ = true;
  }
  const int scale = target.width / width;
  const bool whole = scale >= 1 && target.width == width * scale && target.height == height * scale;
  if (!whole) {
    // A screen smaller than the frame, or an odd size: the nearest pixel,
    // every row, every time; no screen the game runs on should need it.
    std::vector<std::uint8_t> row(std::size_t(target.width));
    for (int y = 0; y < target.height; ++y) {
      const std::uint8_t* source = frame.Row(int(std::int64_t(y) * height / target.height));
      for (int x = 0; x < target.width; ++x) row[std::size_t(x)] = source[std::int64_t(x) * width / target.width];
      const PaletteEntry* entries = palette_.data();
      std::uint32_t* out = TargetRow(target, y);
      for (int x = 0; x < target.width; ++x) out[x] = entries[row[std::size_t(x)]];
    }
    last_ = frame;
    return {0, target.height};
  }
  RowBand band{height, 0};
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = frame.Row(y);
    if (rowsKnown) {
      if (std::memcmp(source, last_.Row(y), std::size_t(width)) == 0) continue;
      std::memcpy(last_.Row(y), source, std::size_t(width));
    }
    std::uint32_t* first = TargetRow(target, y * scale);
    ConvertRow(source, width, first, scale);
    for (int repeat = 1; repeat < scale; ++repeat)
      std::memcpy(TargetRow(target, y * scale + repeat), first, std::size_t(width) * scale * sizeof(std::uint32_t));
    band.first = std::min(band.first, y);
    band.last = y + 1;
  }
  if (band.Empty()) return {};
  return {band.first * scale, band.last * scale};
}
