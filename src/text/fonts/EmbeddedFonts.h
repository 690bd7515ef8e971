#pragma once
#include <cstdint>
#include <span>

// The four styles of Liberation Sans, the stand-in for Arial; the values
// double as bit sets (bold = 1, italic = 2).
enum class FontFace : std::uint8_t { Regular = 0, Bold = 1, Italic = 2, BoldItalic = 3 };
inline constexpr int kFontFaceCount = 4;

constexpr FontFace FaceForStyle(bool bold, bool italic) {
  return FontFace((bold ? 1 : 0) | (italic ? 2 : 0));
}

// The whole TrueType file of a face, embedded in the binary at build time.
std::span<const std::uint8_t> EmbeddedFontFile(FontFace face);
