#pragma once
#include <cstdint>

#include "platform/Palette.h"
#include "platform/Surface8.h"

// A window's frame for the benchmarks: every index in use, in runs of
// different lengths, like a busy scene; shift moves it sideways.
inline Surface8 BusyFrame(int width, int height, int shift) {
  Surface8 frame(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) frame.Row(y)[x] = std::uint8_t(((x + shift) / (1 + y % 7)) * 37 + y);
  return frame;
}

inline PaletteTable Rainbow() {
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, (i * 3) & 0xFF, 255 - i);
  return palette;
}
