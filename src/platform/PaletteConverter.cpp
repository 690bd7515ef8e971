#include "platform/PaletteConverter.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Scrolls in the game move a few pixels a frame; a picture that jumped
// further is as good as new.
constexpr int kLargestShift = 8;
// Pixels compared at once where a slid row is checked against its old self.
constexpr int kBlock = 16;

std::uint32_t* TargetRow(const PixelTarget& target, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(target.pixels) + y * target.pitch);
}

bool SameTarget(const PixelTarget& a, const PixelTarget& b) {
  return a.pixels == b.pixels && a.pitch == b.pitch && a.width == b.width && a.height == b.height;
}

bool Same(const std::uint8_t* a, const std::uint8_t* b, int count) {
  return std::memcmp(a, b, std::size_t(count)) == 0;
}

// The same for a whole number of 8-byte words, inline: a library call per
// block or probe cost more than converting the block did.
template <int kBytes>
bool SameWords(const std::uint8_t* a, const std::uint8_t* b) {
  std::uint64_t differ = 0;
  for (int i = 0; i < kBytes; i += 8) {
    std::uint64_t x, y;
    std::memcpy(&x, a + i, 8);
    std::memcpy(&y, b + i, 8);
    differ |= x ^ y;
  }
  return differ == 0;
}

}  // namespace

// Two pixels a lookup, through a 512 KiB table of every pair of entries,
// took about as long in the running game as this one at a time through the
// 1 KiB palette, and no less in level 2, where the table contends for the
// cache with the game's pictures (see BENCHMARKS.md).
void PaletteConverter::ConvertSpan(const std::uint8_t* source, int from, int to, std::uint32_t* target,
                                   int scale) const {
  const PaletteEntry* entries = palette_.data();
  if (scale == 1) {
    for (int x = from; x < to; ++x) target[x] = entries[source[x]];
    return;
  }
  for (int x = from; x < to; ++x) std::fill_n(target + x * scale, scale, entries[source[x]]);
}

// Whether row y is one where every distance a scroll may have moved it is
// tried this frame: one row in eight, other rows each frame, so that a
// sprite over one does not hide a scroll for long.
bool PaletteConverter::Searched(int y) const { return (unsigned(y) + frameCount_) % 8 == 0; }

// Row y's pixels are those row `from` had in the last frame: its converted
// pixels are still in the target, as rows are visited so that no row is
// written before the rows that take from it.
bool PaletteConverter::TakeRowFrom(int y, int from, const std::uint8_t* source, const PixelTarget& target,
                                   int scale) const {
  if (from < 0 || from >= last_.Height() || !Same(source, last_.Row(from), last_.Width())) return false;
  std::memcpy(TargetRow(target, y * scale), TargetRow(target, from * scale),
              std::size_t(last_.Width()) * scale * sizeof(std::uint32_t));
  return true;
}

// How far row y's pixels moved left since the last frame (negative: right),
// judged by stretches across it, any one of which may lie under a sprite or
// a nearer layer that moves on its own; 0 where they did not move, or where
// it cannot be told. The guesses are this row's last shift and the one just
// found in the row beside it; every other distance only in rows searched.
int PaletteConverter::SideShiftOf(int y, const std::uint8_t* source, int besideShift) const {
  const std::uint8_t* old = last_.Row(y);
  constexpr int kProbe = 2 * kBlock;
  const int span = last_.Width() - 2 * kLargestShift - kProbe;
  if (span < 0) return 0;
  const auto movedBy = [&](int shift) {
    for (int part = 0; part < 8; ++part) {
      const int at = kLargestShift + span * (2 * part + 1) / 16;
      if (SameWords<kProbe>(source + at, old + at + shift)) return true;
    }
    return false;
  };
  const int guess = leftShift_[std::size_t(y)];
  if (movedBy(guess)) return guess;
  if (besideShift != guess && movedBy(besideShift)) return besideShift;
  if (!Searched(y)) return 0;
  for (int shift = -kLargestShift; shift <= kLargestShift; ++shift)
    if (shift != guess && shift != besideShift && movedBy(shift)) return shift;
  return 0;
}

// Row y as it was, slid `shift` pixels left in the target, with only the
// blocks that differ from the old pixels they now show converted afresh:
// those a sprite covers, and those the slide brought in.
int PaletteConverter::SlideRow(int y, const std::uint8_t* source, const PixelTarget& target, int scale,
                               int besideShift) {
  const int width = last_.Width();
  const int shift = SideShiftOf(y, source, besideShift);
  leftShift_[std::size_t(y)] = shift;
  std::uint32_t* row = TargetRow(target, y * scale);
  const int kept = width - std::abs(shift);
  if (shift > 0) std::memmove(row, row + shift * scale, std::size_t(kept) * scale * sizeof(std::uint32_t));
  if (shift < 0) std::memmove(row - shift * scale, row, std::size_t(kept) * scale * sizeof(std::uint32_t));
  const std::uint8_t* old = last_.Row(y);
  // The old pixels cover [keptFrom, keptTo) of the new row.
  const int keptFrom = std::max(0, -shift), keptTo = std::min(width, width - shift);
  ConvertSpan(source, 0, keptFrom, row, scale);
  ConvertSpan(source, keptTo, width, row, scale);
  for (int x = keptFrom; x < keptTo; x += kBlock) {
    const int end = std::min(keptTo, x + kBlock);
    const bool same = end - x == kBlock ? SameWords<kBlock>(source + x, old + x + shift)
                                        : Same(source + x, old + x + shift, end - x);
    if (!same) ConvertSpan(source, x, end, row, scale);
  }
  return shift;
}

RowBand PaletteConverter::Convert(const Surface8& frame, const PaletteTable& palette, const PixelTarget& target) {
  const int width = frame.Width(), height = frame.Height();
  if (width <= 0 || height <= 0 || target.width <= 0 || target.height <= 0) return {};
  const bool rowsKnown = known_ && palette == palette_ && SameTarget(target, target_) && last_.Width() == width &&
                         last_.Height() == height;
  if (!rowsKnown) {
    palette_ = palette;
    last_ = frame;
    target_ = target;
    known_ = true;
    downShift_ = 0;
    leftShift_.assign(std::size_t(height), 0);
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
  // A picture moving down takes each row from one above it, so rows are
  // visited from the bottom up, and the other way for one moving up: a row
  // is taken only from one not yet visited. The direction is last frame's;
  // with none, it turns each frame, so that a new scroll either way is found.
  const int down = downShift_;
  searchDown_ = !searchDown_;
  ++frameCount_;
  int besideShift = 0;
  const bool bottomUp = down > 0 || (down == 0 && searchDown_);
  int foundDown = 0;
  RowBand band{height, 0};
  for (int i = 0; i < height; ++i) {
    const int y = bottomUp ? height - 1 - i : i;
    const std::uint8_t* source = frame.Row(y);
    std::uint32_t* first = TargetRow(target, y * scale);
    if (rowsKnown) {
      if (Same(source, last_.Row(y), width)) continue;
      int from = down != 0 && TakeRowFrom(y, y - down, source, target, scale) ? down : 0;
      // Other distances are looked for in some rows only: enough to find a
      // new scroll at once, cheap where nothing scrolls.
      for (int step = 1; from == 0 && Searched(y) && step <= kLargestShift; ++step) {
        const int shift = bottomUp ? step : -step;
        if (shift != down && TakeRowFrom(y, y - shift, source, target, scale)) from = shift;
      }
      if (from != 0 && foundDown == 0) foundDown = from;
      if (from == 0) besideShift = SlideRow(y, source, target, scale, besideShift);
    } else {
      ConvertSpan(source, 0, width, first, scale);
    }
    for (int repeat = 1; repeat < scale; ++repeat)
      std::memcpy(TargetRow(target, y * scale + repeat), first, std::size_t(width) * scale * sizeof(std::uint32_t));
    band.first = std::min(band.first, y);
    band.last = std::max(band.last, y + 1);
  }
  // The old rows are kept only now: rows were taken from them above.
  if (rowsKnown) {
    for (int y = band.first; y < band.last; ++y) std::memcpy(last_.Row(y), frame.Row(y), std::size_t(width));
  }
  downShift_ = foundDown;
  if (band.Empty()) return {};
  return {band.first * scale, band.last * scale};
}
