// Prints how the game's own rasteriser draws a text, for the tests that look
// for the game's texts on a real screen: a line "WIDTH HEIGHT" of the ink's
// bounding box, then one line per pixel row of it, '#' for ink and '.' for
// none.
//
//     render-text SIZE TEXT
//
// SIZE is a font size as the game's canvas takes it: points at 96 dpi, or
// pixels per em when negative (-22). The face is the regular Liberation Sans.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "components/TFont.h"
#include "components/TextOnArgb.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: render-text SIZE TEXT\n";
    return 2;
  }
  TFont font;
  font.Size = std::atoi(argv[1]);
  const std::string text = argv[2];
  FontRasterizer& fonts = FontRasterizer::Shared();
  const SizedFace face = SizedFaceOf(font);
  // Room round the pen's path for glyphs that reach past it.
  const int margin = face.pixelsPerEm;
  const int width = fonts.TextWidth(face, text) + 2 * margin, height = fonts.Metrics(face).Height() + 2 * margin;
  std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height), 0);
  DrawTextArgb(pixels, width, margin, margin, text, font);

  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  if (right < 0) {
    std::cout << "0 0\n";
    return 0;
  }
  std::cout << right - left + 1 << ' ' << bottom - top + 1 << '\n';
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) std::cout << (pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)] ? '#' : '.');
    std::cout << '\n';
  }
  return 0;
}
