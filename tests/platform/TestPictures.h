#pragma once
// Small pictures made in memory for sprite and blit tests. Pixel (x, y) gets
// the grey level shade(x, y); under GreyPalette() a grey level is also its
// palette index, so a test reads back on the surface exactly the value it
// painted. Grey 0 is the key colour of keyed pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Palette.h"
#include "platform/TDXImageList.h"

inline PaletteTable GreyPalette() {
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, i, i);
  return palette;
}

// A 24-bit BMP file, rows bottom-up and padded to four bytes.
template <class Shade>
std::vector<std::uint8_t> GreyBmpFile(int width, int height, Shade shade) {
  const std::size_t stride = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
  const std::size_t size = 54 + stride * height;
  std::vector<std::uint8_t> file(size, 0);
  auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) file[at + i] = std::uint8_t(v >> (8 * i));
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, std::uint32_t(size));
  put32(10, 54);
  put32(14, 40);
  put32(18, std::uint32_t(width));
  put32(22, std::uint32_t(height));
  file[26] = 1;   // planes
  file[28] = 24;  // bits per pixel
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint8_t grey = std::uint8_t(shade(x, y));
      std::uint8_t* p = file.data() + 54 + stride * (height - 1 - y) + 3 * x;
      p[0] = p[1] = p[2] = grey;
    }
  return file;
}

template <class Shade>
TPictureCollectionItem MakePicture(int width, int height, Shade shade, int frameWidth = 0, int frameHeight = 0) {
  TPictureCollectionItem item;
  item.LoadPicture(GreyBmpFile(width, height, shade));
  item.PatternWidth = frameWidth;
  item.PatternHeight = frameHeight;
  item.Transparent = true;
  item.TransparentColor = 0;
  item.Restore(GreyPalette());
  return item;
}

// One character per pixel: '.' is transparent, any other character is the
// grey level of its code ('A' is 65).
inline TPictureCollectionItem PictureFromRows(const std::vector<std::string>& rows, int frameWidth = 0) {
  return MakePicture(int(rows[0].size()), int(rows.size()),
                     [&](int x, int y) { return rows[std::size_t(y)][std::size_t(x)] == '.' ? 0 : rows[std::size_t(y)][std::size_t(x)]; },
                     frameWidth);
}
