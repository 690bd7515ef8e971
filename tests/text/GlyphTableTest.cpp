/*
 * Checks that glyphs read back from a drawn table equal those FreeType renders directly. The
 * fixture draws a table for a few faces and sizes with DrawGlyphTable, and TableGlyphs then serves
 * metrics and glyphs from those bytes. Further tests ask for a code point or a size the table
 * lacks, or damage the bytes and expect a ComponentError that gives the reason.
 */
#include "text/GlyphTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ComponentError.h"
#include "text/FreeTypeGlyphs.h"

namespace {

bool SameGlyph(const Glyph& a, const Glyph& b) {
  // Comparing the sizes first keeps the loop's index within both lists. The runs must also come in
  // the same order.
  if (a.advance != b.advance || a.runs.size() != b.runs.size()) return false;
  for (std::size_t i = 0; i < a.runs.size(); ++i)
    if (a.runs[i].x != b.runs[i].x || a.runs[i].y != b.runs[i].y || a.runs[i].length != b.runs[i].length) return false;
  return true;
}

// A small table: a size the game uses and an odd one, in two styles.
const std::vector<SizedFace> kSizes = {{FontFace::Regular, 11}, {FontFace::BoldItalic, 11}, {FontFace::Bold, 53},
                                       {FontFace::Italic, 7}};

class GlyphTableTest : public testing::Test {
 protected:
  FreeTypeGlyphs freeType;
  // Declared after freeType, which its initialiser uses. Each test gets a newly drawn table, so
  // damage done in one cannot reach another.
  std::vector<std::uint8_t> table = DrawGlyphTable(freeType, kSizes);
};

TEST_F(GlyphTableTest, GivesFreeTypesOwnMetricsAndGlyphsForEveryTabledCodePoint) {
  TableGlyphs tabled(table);
  for (const SizedFace& font : kSizes) {
    EXPECT_EQ(tabled.Metrics(font).ascent, freeType.Metrics(font).ascent);
    EXPECT_EQ(tabled.Metrics(font).descent, freeType.Metrics(font).descent);
    // Counts glyphs with at least one run, since two empty glyphs would also compare as equal and
    // prove nothing.
    int inked = 0;
    for (char32_t codePoint : TabledCodePoints()) {
      const Glyph glyph = freeType.Render(font, codePoint);
      inked += glyph.runs.empty() ? 0 : 1;
      ASSERT_TRUE(SameGlyph(tabled.Render(font, codePoint), glyph))
          << "U+" << std::hex << std::uint32_t(codePoint) << " at " << std::dec << font.pixelsPerEm << " pixels";
    }
    EXPECT_GT(inked, 300) << "the glyphs have ink";
  }
}

TEST_F(GlyphTableTest, CarriesEveryTurkishLetter) {
  TableGlyphs tabled(table);
  for (char32_t letter : std::u32string(U"ÇçĞğİıÖöŞşÜü"))
    EXPECT_FALSE(tabled.Render(kSizes[0], letter).runs.empty()) << std::uint32_t(letter);
}

TEST_F(GlyphTableTest, ACodePointOutsideTheTableGivesTheMissingGlyphBoxAsTheFaceDoes) {
  TableGlyphs tabled(table);
  const char32_t privateUse = 0xE123;
  // Makes sure that the face really lacks this code point; otherwise the test would compare an
  // ordinary glyph and not the box.
  ASSERT_FALSE(freeType.Has(kSizes[2], privateUse));
  const Glyph box = tabled.Render(kSizes[2], privateUse);
  EXPECT_FALSE(box.runs.empty());
  EXPECT_TRUE(SameGlyph(box, freeType.Render(kSizes[2], privateUse)));
}

TEST_F(GlyphTableTest, ASizeThatWasNotDrawnIsNamedInTheError) {
  TableGlyphs tabled(table);
  try {
    // Regular and 53 both occur in kSizes, but never together, so a match on the size alone is not
    // enough. The table itself is sound, and the error comes only with this request.
    tabled.Metrics({FontFace::Regular, 53});
    FAIL() << "no error";
  } catch (const ComponentError& error) {
    EXPECT_NE(std::string(error.what()).find("at 53 pixels"), std::string::npos) << error.what();
  }
}

struct DamageCase {
  const char* name;
  void (*damage)(std::vector<std::uint8_t>&);
  const char* says;
};

// The empty table must be reported as cut short, not as a wrong magic, so the length has to be
// checked before the first bytes are read.
const DamageCase kDamages[] = {
    {"wrong_magic", [](std::vector<std::uint8_t>& t) { t[0] = 'X'; }, "not a glyph table"},
    {"cut_short", [](std::vector<std::uint8_t>& t) { t.resize(t.size() - 3); }, "cut short"},
    {"stray_bytes", [](std::vector<std::uint8_t>& t) { t.push_back(0); }, "stray bytes"},
    {"unknown_face", [](std::vector<std::uint8_t>& t) { t[6] = 9; }, "unknown face 9"},
    {"empty", [](std::vector<std::uint8_t>& t) { t.clear(); }, "cut short"},
};

class DamagedGlyphTableTest : public GlyphTableTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedGlyphTableTest, IsRefusedWithTheReason) {
  GetParam().damage(table);
  try {
    TableGlyphs tabled(table);
    FAIL() << "a damaged table was read";
  } catch (const ComponentError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedGlyphTableTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
