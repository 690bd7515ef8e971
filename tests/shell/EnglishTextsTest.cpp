#include <gtest/gtest.h>

#include <set>
#include <string>

#include "components/TCanvas.h"
#include "scenes/GameEndScene.h"
#include "scenes/Language.h"
#include "shell/WebAddress.h"

namespace {

// The web line is measured as the ending shows it, with our own page.
std::string Filled(const char* line) {
  std::string text = line;
  if (const auto slot = text.find("%s"); slot != std::string::npos) text.replace(slot, 2, kDefaultWebAddress);
  return text;
}

TEST(EnglishTextsTest, EveryEnglishCanvasLineFitsWhereItsTurkishLineStands) {
  TCanvas canvas;
  canvas.Font.Name = "arial";
  int measured = 0;
  for (const EnglishLine& line : EnglishLines()) {
    if (line.points == 0) continue;
    // Some lines keep the style the scene before left: regular or bold.
    for (unsigned style : {0u, unsigned(fsBold)}) {
      SCOPED_TRACE(std::string(line.english) + (style ? ", bold" : ", regular"));
      canvas.Font.Size = line.points;
      canvas.Font.Style = style;
      const int english = canvas.TextWidth(Filled(line.english)), turkish = canvas.TextWidth(Filled(line.turkish));
      EXPECT_GT(english, 0);
      EXPECT_LE(english, turkish);
      ++measured;
    }
  }
  EXPECT_EQ(measured, 2 * 13) << "the title, seven pilots' lines, game over and four ending lines";
}

TEST(EnglishTextsTest, EachTurkishTextHasOneEnglishLineWithoutTurkishLetters) {
  std::set<std::string> turkish;
  for (const EnglishLine& line : EnglishLines()) {
    SCOPED_TRACE(line.turkish);
    EXPECT_TRUE(turkish.insert(line.turkish).second) << "listed twice";
    EXPECT_STRNE(line.english, line.turkish);
    for (const char* letter : {"ç", "ğ", "ı", "İ", "ö", "ş", "ü", "Ç", "Ğ", "Ö", "Ş", "Ü"})
      EXPECT_EQ(std::string(line.english).find(letter), std::string::npos) << letter;
    EXPECT_EQ(std::string(line.turkish).find("%s") == std::string::npos,
              std::string(line.english).find("%s") == std::string::npos)
        << "both fill the same slot, or neither has one";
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
                        Case{Language::English, "Press a key to go on", " Newer versions of the game are at x.example."}}) {
    SCOPED_TRACE(LanguageCode(c.language));
    EXPECT_EQ(Shown(c.language, kGameOver), c.gameOver);
    EXPECT_EQ(Shown(c.language, "Game Over"), "Game Over") << "English already";
    EXPECT_EQ(GameEndWebLine(c.language, "x.example"), c.webLine);
  }
}

TEST(EnglishTextsTest, LanguageCodesGoBothWays) {
  EXPECT_EQ(LanguageNamed("tr"), Language::Turkish);
  EXPECT_EQ(LanguageNamed("en"), Language::English);
  EXPECT_EQ(LanguageNamed("EN"), std::nullopt);
  EXPECT_EQ(LanguageNamed(""), std::nullopt);
  EXPECT_STREQ(LanguageCode(Language::English), "en");
  EXPECT_STREQ(LanguageCode(Language::Turkish), "tr");
}

}  // namespace
