/*
 * Checks that the pixel font draws Turkish capitals as the Latin ones plus marks above or below
 * the glyph cell. The claim is tested at three levels: single pixels through GlyphPixel, the width
 * and ink rows of a whole string, and finally what DrawText puts on a canvas. Rows are counted
 * from the top of the cell, so marks above lie at negative rows and marks below start at
 * kGlyphHeight.
 */
#include "PixelFont.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

namespace {

// Every font pixel of a character in the rows from `first` to before `last`.
std::string Pixels(char32_t c, int first, int last) {
  std::string pixels;
  for (int row = first; row < last; ++row)
    for (int col = 0; col < kGlyphWidth; ++col) pixels += GlyphPixel(c, col, row) ? '#' : '.';
  return pixels;
}

struct TurkishCapital {
  char32_t letter, base;
  bool markAbove, markBelow;
};

void PrintTo(const TurkishCapital& c, std::ostream* out) { *out << "U+" << std::hex << std::uint32_t(c.letter); }

class TurkishCapitals : public testing::TestWithParam<TurkishCapital> {};

// Each is its Latin capital with a mark outside the cell, so the signs'
// words keep one height and one baseline.
TEST_P(TurkishCapitals, AreTheirBaseLetterWithAMark) {
  const TurkishCapital& c = GetParam();
  EXPECT_EQ(Pixels(c.letter, 0, kGlyphHeight), Pixels(c.base, 0, kGlyphHeight));
  const std::string blank(kGlyphWidth, '.');
  // Only the topmost mark row is read here, because row -1 must stay blank and is checked on its
  // own.
  EXPECT_EQ(Pixels(c.letter, -kMarkRowsAbove, -kMarkRowsAbove + 1) != blank, c.markAbove);
  EXPECT_EQ(Pixels(c.letter, -1, 0), blank) << "a row of space under a mark above";
  EXPECT_EQ(Pixels(c.letter, kGlyphHeight, kGlyphHeight + kMarkRowsBelow) != blank, c.markBelow);
  // Both bands of the base letter are joined into one string, so a single comparison shows that
  // they are empty.
  EXPECT_EQ(Pixels(c.base, -kMarkRowsAbove, 0) + Pixels(c.base, kGlyphHeight, kGlyphHeight + kMarkRowsBelow),
            std::string((kMarkRowsAbove + kMarkRowsBelow) * kGlyphWidth, '.'))
      << "the base letter has no marks";
}

INSTANTIATE_TEST_SUITE_P(Letters, TurkishCapitals,
                         testing::Values(TurkishCapital{U'Ç', 'C', false, true}, TurkishCapital{U'Ğ', 'G', true, false},
                                         TurkishCapital{U'İ', 'I', true, false}, TurkishCapital{U'Ö', 'O', true, false},
                                         TurkishCapital{U'Ş', 'S', false, true}, TurkishCapital{U'Ü', 'U', true, false}));

struct TextCase {
  const char* text;
  int letters;
  int top, bottom;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.text; }

class SignText : public testing::TestWithParam<TextCase> {};

// Texts are UTF-8: a Turkish capital is one letter wide, and the rows of
// ink grow by the marks the text carries.
TEST_P(SignText, WidthCountsLettersAndInkRowsHoldTheMarks) {
  const TextCase& c = GetParam();
  // At scale 2 a letter takes its width plus one gap column, doubled, and the last gap is dropped:
  // two letters give 4 * kGlyphWidth + 2.
  EXPECT_EQ(TextWidth(c.text, 2), c.letters * (kGlyphWidth + 1) * 2 - 2);
  const InkRows rows = TextInkRows(c.text);
  EXPECT_EQ(rows.top, c.top);
  EXPECT_EQ(rows.bottom, c.bottom);
}

INSTANTIATE_TEST_SUITE_P(Texts, SignText,
                         testing::Values(TextCase{"CAY EVI", 7, 0, kGlyphHeight},
                                         TextCase{"ÇAY EVİ", 7, -kMarkRowsAbove, kGlyphHeight + kMarkRowsBelow},
                                         TextCase{"BÖLÜM 3", 7, -kMarkRowsAbove, kGlyphHeight},
                                         TextCase{"ŞŞ", 2, 0, kGlyphHeight + kMarkRowsBelow},
                                         TextCase{"ĞİÖÜ", 4, -kMarkRowsAbove, kGlyphHeight}));

TEST(DrawText, PaintsTheMarksOutsideTheCell) {
  constexpr int kScale = 3, kTop = 10;
  Canvas canvas(40, 40, 0);
  DrawText(canvas, 2, kTop, "Ç", kScale, kScale, Solid(1));
  DrawText(canvas, 20, kTop, "Ö", kScale, kScale, Solid(1));
  // Scans only the columns of one scaled glyph, so the two letters on the canvas are judged apart.
  auto inkIn = [&](int left, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < left + kGlyphWidth * kScale; ++x)
        if (canvas.At(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(inkIn(2, kTop + kGlyphHeight * kScale, kTop + (kGlyphHeight + kMarkRowsBelow) * kScale)) << "cedilla";
  // The whole area above the letter is searched, not just the mark rows, since a cedilla must
  // leave all of it untouched.
  EXPECT_FALSE(inkIn(2, 0, kTop));
  EXPECT_TRUE(inkIn(20, kTop - kMarkRowsAbove * kScale, kTop)) << "dots";
  EXPECT_FALSE(inkIn(20, kTop + kGlyphHeight * kScale, 40));
}

}  // namespace
