/*
 * Compresses a canvas row by row: EncodeRow switches between counted repeats and stretches of
 * differing pixels, and EncodeRle8 closes each row with an escape, so no run crosses a row end.
 */
#include "Rle8Encoder.h"

#include <algorithm>

namespace {

// How many pixels from `at` repeat row[at], up to 255.
int RepeatLength(const std::uint8_t* row, int at, int width) {
  // The count must fit one byte, so 300 equal pixels become runs of 255 and 45.
  int n = 1;
  while (at + n < width && n < 255 && row[at + n] == row[at]) ++n;
  return n;
}

void EncodeRow(const std::uint8_t* row, int width, std::vector<std::uint8_t>& out) {
  int x = 0;
  while (x < width) {
    const int repeat = RepeatLength(row, x, width);
    if (repeat >= 2) {
      out.push_back(std::uint8_t(repeat));
      out.push_back(row[x]);
      x += repeat;
      continue;
    }
    // Gather pixels up to the next repeat; absolute runs need at least 3.
    int end = x;
    while (end < width && end - x < 255 && RepeatLength(row, end, width) < 2) ++end;
    const int length = end - x;
    // After a zero byte, 0, 1 and 2 are escape codes rather than lengths, so a short stretch goes
    // out as single pixels: 5 6 becomes 1 5 1 6.
    if (length < 3) {
      for (int k = 0; k < length; ++k) {
        out.push_back(1);
        out.push_back(row[x + k]);
      }
    } else {
      out.push_back(0);
      out.push_back(std::uint8_t(length));
      out.insert(out.end(), row + x, row + end);
      if (length & 1) out.push_back(0);
    }
    x = end;
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeRle8(const Canvas& canvas) {
  std::vector<std::uint8_t> out;
  const int w = canvas.Width();
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    EncodeRow(canvas.Pixels().data() + std::size_t(y) * w, w, out);
    out.push_back(0);
    out.push_back(y == 0 ? 1 : 0);
  }
  return out;
}
