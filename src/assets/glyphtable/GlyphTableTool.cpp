// Writes the glyph table that the browser build draws the game's texts
// from: each face at each size the game's canvases use, drawn by FreeType
// as the desktop build draws them.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <vector>

#include "text/FreeTypeGlyphs.h"
#include "text/GlyphTable.h"

namespace {

// Pixels per em: the game's point sizes 9, 10, 12, 15, 20, 30 and 40 at 96
// dpi, and the loading screen's 11 and 48 pixel fonts. A canvas keeps its
// style between texts, so every size comes in all four styles.
constexpr int kPixelSizes[] = {11, 12, 13, 16, 20, 27, 40, 48, 53};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: zibbo-glyphtable OUTPUT\n";
    return 2;
  }
  try {
    std::vector<SizedFace> sizes;
    for (int pixels : kPixelSizes)
      for (int face = 0; face < kFontFaceCount; ++face) sizes.push_back({FontFace(face), pixels});
    FreeTypeGlyphs glyphs;
    const std::vector<std::uint8_t> table = DrawGlyphTable(glyphs, sizes);
    std::ofstream out(argv[1], std::ios::binary);
    out.write(reinterpret_cast<const char*>(table.data()), std::streamsize(table.size()));
    out.close();
    if (!out) {
      std::cerr << "zibbo-glyphtable: cannot write " << argv[1] << '\n';
      return 1;
    }
  } catch (const std::exception& error) {
    std::cerr << "zibbo-glyphtable: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
