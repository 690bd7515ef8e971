#pragma once
#include <algorithm>
#include <cstdint>
#include <string>

#include "text/FontRasterizer.h"

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

// A canvas font as the game sets it. Every Name ("arial", "MS Sans Serif")
// is drawn with Liberation Sans, which has Arial's metrics. Underline and
// strike-out are kept but not drawn: the game never sets them.
struct TFont {
  std::string Name = "arial";
  int Size = 8;               // points at 96 dpi; negative: -Size pixels per em, as a Windows font height
  std::uint32_t Color = 0;    // Windows colour: red in the low byte
  unsigned Style = 0;         // TFontStyle bits
};

// Windows turns points into a whole pixel height, MulDiv(points, 96, 72)
// rounded to nearest, so 20 points is 27 pixels, not 26.67. The clamp keeps a
// mistyped size from rendering enormous glyphs.
inline SizedFace SizedFaceOf(const TFont& font) {
  constexpr std::int64_t kLargest = 1000;
  const std::int64_t size = font.Size;
  const std::int64_t pixels = size < 0 ? -size : (size * 96 + 36) / 72;
  return {FaceForStyle((font.Style & fsBold) != 0, (font.Style & fsItalic) != 0),
          int(std::clamp<std::int64_t>(pixels, 1, kLargest))};
}
