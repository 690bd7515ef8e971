/*
 * Checks the table that pairs the game's Turkish lines with English ones, and the functions that
 * choose and fill a line by language. The Turkish text is the key: a text with no entry is shown
 * unchanged. One test measures each pair on a canvas in the font size the table gives, and the
 * others cover the table's own rules, the shown results and the language codes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "components/TCanvas.h"
#include "scenes/GameEndScene.h"
#include "platform/KeyNames.h"
#include "scenes/Language.h"
#include "shell/ControlKeys.h"
#include "shell/WebAddress.h"

namespace {

// What a line's slot may hold: in the ending's web line, which has one in
// both languages, our own page; in game over's, which only the English line
// has, the name of any key that may fire.
std::vector<std::string> SlotFillings(const EnglishLine& line) {
  // A slot in the Turkish line marks the web line. Every other line gets the key names, whether or
  // not its English text has a slot.
  if (std::string_view(line.turkish).find("%s") != std::string_view::npos) return {std::string(kDefaultWebAddress)};
  std::vector<std::string> names{"fire"};
  for (int key = 1; key < 256; ++key)
    if (WhyNotAssignable(key).empty()) names.push_back(KeyNameOf(key));
  return names;
}

// The widest the text is shown, its slot filled with each filling.
int WidestShown(TCanvas& canvas, std::string_view text, const std::vector<std::string>& fillings) {
  int widest = 0;
  // Turkish is passed for English texts as well: it shows the text as given, with only its slot
  // filled, so no lookup gets in the way of the measuring.
  for (const std::string& filling : fillings) widest = std::max(widest, canvas.TextWidth(ShownWith(Language::Turkish, text, filling)));
  return widest;
}

TEST(EnglishTextsTest, EveryEnglishCanvasLineFitsWhereItsTurkishLineStands) {
  TCanvas canvas;
  canvas.Font.Name = "arial";
  int measured = 0;
  for (const EnglishLine& line : EnglishLines()) {
    // Lines with 0 points carry no size to measure with, so they are left out here and in the
    // count below.
    if (line.points == 0) continue;
    // Some lines keep the style the scene before left: regular or bold.
    for (unsigned style : {0u, unsigned(fsBold)}) {
      SCOPED_TRACE(std::string(line.english) + (style ? ", bold" : ", regular"));
      canvas.Font.Size = line.points;
      canvas.Font.Style = style;
      const std::vector<std::string> fillings = SlotFillings(line);
      const int english = WidestShown(canvas, line.english, fillings);
      const int turkish = WidestShown(canvas, line.turkish, fillings);
      // Without this, a font that measures everything as 0 would pass the comparison below.
      EXPECT_GT(english, 0);
      EXPECT_LE(english, turkish);
      ++measured;
    }
  }
  // 1 + 7 + 1 + 4 lines make 13, each measured regular and bold, so 26. A new line with a point
  // size needs this count raised.
  EXPECT_EQ(measured, 2 * 13) << "the title, seven pilots' lines, game over and four ending lines";
}

TEST(EnglishTextsTest, EachTurkishTextHasOneEnglishLineWithoutTurkishLetters) {
  std::set<std::string> turkish;
  for (const EnglishLine& line : EnglishLines()) {
    SCOPED_TRACE(line.turkish);
    EXPECT_TRUE(turkish.insert(line.turkish).second) << "listed twice";
    EXPECT_STRNE(line.english, line.turkish);
    // Searched as strings, not characters, since each of these letters takes two bytes in UTF-8.
    for (const char* letter : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"})
      EXPECT_EQ(std::string(line.english).find(letter), std::string::npos) << letter;
    // Checked in this direction only: an English line may have a slot its Turkish line lacks, as
    // the game over line does.
    if (std::string(line.turkish).find("%s") != std::string::npos) {
      EXPECT_NE(std::string(line.english).find("%s"), std::string::npos) << "the English line fills the same slot";
    }
  }
}

TEST(EnglishTextsTest, TheLanguageChangesTheShownTextOnly) {
  const char* const kGameOver = "Devam etmek için bi tuşa basın";
  struct Case {
    Language language;
    const char* gameOver;
    const char* webLine;
  };
  for (const Case& c : {Case{Language::Turkish, kGameOver,
                             " Oyunun yeni sürümlerini x.example adresinden indirebilirsiniz."},
                        Case{Language::English, "Press Num0 to go on", " Newer versions of the game are at x.example."}}) {
    SCOPED_TRACE(LanguageCode(c.language));
    // The Turkish line has no slot, so the key's name leaves it unchanged, while the English one
    // names the key.
    EXPECT_EQ(ShownWith(c.language, kGameOver, "Num0"), c.gameOver);
    EXPECT_EQ(Shown(c.language, "Game Over"), "Game Over") << "English already";
    EXPECT_EQ(GameEndWebLine(c.language, "x.example"), c.webLine);
  }
}

TEST(EnglishTextsTest, LanguageCodesGoBothWays) {
  EXPECT_EQ(LanguageNamed("tr"), Language::Turkish);
  EXPECT_EQ(LanguageNamed("en"), Language::English);
  // Codes match exactly, in lower case; anything else gives no language rather than a default, so
  // the caller has to choose one.
  EXPECT_EQ(LanguageNamed("EN"), std::nullopt);
  EXPECT_EQ(LanguageNamed(""), std::nullopt);
  EXPECT_STREQ(LanguageCode(Language::English), "en");
  EXPECT_STREQ(LanguageCode(Language::Turkish), "tr");
}

}  // namespace
