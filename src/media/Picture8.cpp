/*
 * Turns a decoded bitmap into palette indices with an opacity mask and draws clipped parts of it
 * onto 8-bit surfaces. The constructor does the slow work once, matching colours and measuring
 * each row's opaque span, so that Draw can choose the cheapest copy for each row.
 */
#include "media/Picture8.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

Picture8::Picture8(const DecodedBitmap& bitmap, const PaletteTable& palette, bool keyed, std::uint32_t keyRgb)
    : width_(bitmap.width), height_(bitmap.height), keyed_(keyed) {
  const std::size_t count = std::size_t(width_) * height_;
  pixels_.resize(count);
  mask_.assign(count, 0xFF);
  // Each distinct colour is searched for in the palette once, then reused.
  std::unordered_map<std::uint32_t, std::uint8_t> matched;
  for (std::size_t p = 0; p < count; ++p) {
    const std::uint32_t rgb = bitmap.rgb[p];
    auto it = matched.find(rgb);
    if (it == matched.end())
      it = matched.emplace(rgb, NearestIndex(palette, int(rgb >> 16 & 0xFF), int(rgb >> 8 & 0xFF), int(rgb & 0xFF))).first;
    pixels_[p] = it->second;
    // The key is compared with the original colour, not the matched index, so another colour that
    // lands on the same index stays opaque.
    if (keyed && rgb == keyRgb) mask_[p] = 0;
  }
  rowSpans_.resize(std::size_t(height_));
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* m = mask_.data() + std::size_t(y) * width_;
    int first = 0, end = width_;
    while (first < end && !m[first]) ++first;
    while (end > first && !m[end - 1]) --end;
    // Mask bytes 0 0 FF 0 FF 0 give first 2, end 5, not solid. A fully transparent row gives an
    // empty span that counts as solid, and Draw then copies nothing.
    rowSpans_[std::size_t(y)] = {first, end, std::all_of(m + first, m + end, [](std::uint8_t k) { return k != 0; })};
  }
}

// The keyed copy selects between source and destination through the mask,
// eight pixels to a 64-bit word: on ragged sprites with several opaque runs a
// row this beats copying the runs one by one.
void Picture8::Draw(Surface8& dest, const Rect& src, int dx, int dy) const {
  // Clip the source rectangle against the picture, then against dest.
  Rect s{std::max(src.left, 0), std::max(src.top, 0), std::min(src.right, width_), std::min(src.bottom, height_)};
  // Cutting the source's left or top edge moves the destination by the same amount, keeping the
  // remaining pixels in place.
  dx += s.left - src.left;
  dy += s.top - src.top;
  // With dx = -3 the source starts 3 pixels further right and drawing begins at column 0.
  if (dx < 0) { s.left -= dx; dx = 0; }
  if (dy < 0) { s.top -= dy; dy = 0; }
  s.right = std::min(s.right, s.left + dest.Width() - dx);
  s.bottom = std::min(s.bottom, s.top + dest.Height() - dy);
  if (s.Width() <= 0 || s.Height() <= 0) return;

  for (int y = s.top; y < s.bottom; ++y) {
    // Shifted so that the same x indexes the source, mask and destination rows.
    std::uint8_t* out = dest.Row(dy + y - s.top) + dx - s.left;
    const std::uint8_t* in = Row(y);
    if (!keyed_) {
      std::memcpy(out + s.left, in + s.left, std::size_t(s.Width()));
      continue;
    }
    const RowSpan span = rowSpans_[std::size_t(y)];
    const int left = std::max(span.first, s.left), right = std::min(span.end, s.right);
    if (span.solid) {
      if (right > left) std::memcpy(out + left, in + left, std::size_t(right - left));
      continue;
    }
    const std::uint8_t* m = mask_.data() + std::size_t(y) * width_;
    int x = left;
    for (; x + 8 <= right; x += 8) {
      std::uint64_t o, i, k;
      std::memcpy(&o, out + x, 8);
      std::memcpy(&i, in + x, 8);
      std::memcpy(&k, m + x, 8);
      // Mask bytes must be 0 or 0xFF, because each bit selects on its own. The memcpy calls allow
      // any alignment.
      o = (i & k) | (o & ~k);
      std::memcpy(out + x, &o, 8);
    }
    // The last pixels, at most seven, go singly so that no word reaches past the span.
    for (; x < right; ++x)
      if (m[x]) out[x] = in[x];
  }
}
