/*
 * Gives each face the bytes between its two assembler labels as a view, with nothing copied; the
 * data lives as long as the program.
 */
#include "text/fonts/EmbeddedFonts.h"

// Labels placed around each .incbin by the generated assembler file.
extern "C" {
extern const std::uint8_t zibbo_font_Regular_begin[], zibbo_font_Regular_end[];
extern const std::uint8_t zibbo_font_Bold_begin[], zibbo_font_Bold_end[];
extern const std::uint8_t zibbo_font_Italic_begin[], zibbo_font_Italic_end[];
extern const std::uint8_t zibbo_font_BoldItalic_begin[], zibbo_font_BoldItalic_end[];
}

std::span<const std::uint8_t> EmbeddedFontFile(FontFace face) {
  switch (face) {
    case FontFace::Regular: return {zibbo_font_Regular_begin, zibbo_font_Regular_end};
    case FontFace::Bold: return {zibbo_font_Bold_begin, zibbo_font_Bold_end};
    case FontFace::Italic: return {zibbo_font_Italic_begin, zibbo_font_Italic_end};
    case FontFace::BoldItalic: return {zibbo_font_BoldItalic_begin, zibbo_font_BoldItalic_end};
  }
  // Reached for a value outside the four enumerators; the caller then gets an empty span.
  return {};
}
