/*
 * Checks that JsonString quotes and escapes a text, and that AppendJsonString adds the same result
 * to a string without touching what it already holds.
 */
#include "text/JsonString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
  const char* name;
  std::string text;
  std::string json;
};

// The control bytes are given with a length of 4, because a plain literal would end at the zero
// byte and lose the z.
const EscapeCase kCases[] = {
    {"empty", "", R"("")"},
    {"plain", "TPlayerSprite", R"("TPlayerSprite")"},
    {"quote and backslash", "Say \"hi\"\\now", R"("Say \"hi\"\\now")"},
    {"short escapes", "a\nb\rc\td", R"("a\nb\rc\td")"},
    {"other control bytes", std::string("\x01\x1f\x00z", 4), R"("\u0001\u001f\u0000z")"},
    {"UTF-8 and DEL as they are", "T\xC3\xBCrk\xC3\xA7" "e\x7F", "\"T\xC3\xBCrk\xC3\xA7" "e\x7F\""},
};

TEST(JsonStringTest, EscapesWhatJsonForbidsAndNothingElse) {
  for (const EscapeCase& c : kCases) {
    EXPECT_EQ(JsonString(c.text), c.json) << c.name;
    std::string appended = "[1,";
    AppendJsonString(appended, c.text);
    EXPECT_EQ(appended, "[1," + c.json) << c.name << ": appended after what is there";
  }
}

}  // namespace
