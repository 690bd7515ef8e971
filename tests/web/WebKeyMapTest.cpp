#include "backends/web/WebKeyMap.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "fixtures/CaseName.h"
#include "fixtures/TypedCharacterCases.h"
#include "platform/VirtualKeys.h"

namespace {

struct CodeCase {
  const char* code;
  int virtualKey;
};

// The keys the game's key table and handlers name, and the edges of each
// numbered family.
const CodeCase kCodes[] = {
    {"KeyA", 'A'},          {"KeyZ", 'Z'},           {"Digit0", '0'},        {"Digit9", '9'},
    {"Numpad0", VK_NUMPAD0}, {"Numpad9", VK_NUMPAD0 + 9}, {"F1", VK_F1},       {"F4", VK_F4},
    {"F12", VK_F12},        {"F24", VK_F1 + 23},     {"ArrowLeft", VK_LEFT}, {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT}, {"ArrowDown", VK_DOWN}, {"Space", VK_SPACE},   {"Enter", VK_RETURN},
    {"NumpadEnter", VK_RETURN}, {"Escape", VK_ESCAPE}, {"ShiftRight", VK_SHIFT}, {"AltLeft", VK_MENU},
    {"ControlLeft", VK_CONTROL}, {"Backquote", VK_OEM_3}, {"IntlBackslash", VK_OEM_102},
    // Not keys the game can know.
    {"", 0},                {"Key", 0},              {"Keya", 0},            {"KeyAB", 0},
    {"Digit10", 0},         {"Numpad10", 0},         {"NumpadX", 0},         {"F0", 0},
    {"F25", 0},             {"F999999999999", 0},    {"Fn", 0},              {"Unidentified", 0},
};

class WebKeyMapTest : public testing::TestWithParam<CodeCase> {};

TEST_P(WebKeyMapTest, GivesTheVirtualKeyOfThePlace) {
  EXPECT_EQ(VirtualKeyOfCode(GetParam().code), GetParam().virtualKey) << '"' << GetParam().code << '"';
}

INSTANTIATE_TEST_SUITE_P(Codes, WebKeyMapTest, testing::ValuesIn(kCodes), [](const auto& info) {
  std::string name = info.param.code;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return (name.empty() ? "empty" : name) + "_" + std::to_string(info.index);
});

class WebTypingTest : public testing::TestWithParam<TypedCharacterCase> {};

// The page sends a press's KeyboardEvent.key: the layout's character, or
// for a key whose layout gives none a name such as "Tab" or "ArrowUp".
TEST_P(WebTypingTest, TypesWhatTheRuleTypes) {
  const TypedCharacterCase& c = GetParam();
  EXPECT_EQ(TypedOnPage(c.virtualKey, *c.layout ? c.layout : "Unidentified", c.shift), c.typed);
}

INSTANTIATE_TEST_SUITE_P(Cases, WebTypingTest, testing::ValuesIn(kTypedCharacterCases), CaseName{});

}  // namespace
