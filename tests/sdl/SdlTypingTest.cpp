#include "backends/sdl/SdlTyping.h"

#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/CaseName.h"
#include "fixtures/TypedCharacterCases.h"
#include "platform/VirtualKeys.h"
#include "text/CodePage1254.h"

namespace {

// What SDL reports, in order: a key press (virtual-key code and SDL's
// modifiers) or text.
struct Report {
  int key = 0;
  Uint16 modifiers = KMOD_NONE;
  const char* text = nullptr;
};

// Everything the game sees typed after the reports.
std::string TypedAfter(const std::vector<Report>& reports) {
  SdlTyping typing;
  std::string typed;
  for (const Report& report : reports) {
    if (report.text)
      typed += typing.Text(Cp1254FromUtf8(report.text));
    else if (const auto own = typing.KeyDown(report.key, report.modifiers))
      typed += *own;
  }
  return typed;
}

// The modifiers a press with shift comes with from SDL: AltGr is the right
// Alt.
Uint16 SdlModifiersOf(unsigned shift) {
  Uint16 modifiers = KMOD_NONE;
  if (shift & ssShift) modifiers |= KMOD_LSHIFT;
  if ((shift & ssCtrl) && (shift & ssAlt))
    modifiers |= KMOD_RALT;
  else if (shift & ssCtrl)
    modifiers |= KMOD_LCTRL;
  else if (shift & ssAlt)
    modifiers |= KMOD_LALT;
  return modifiers;
}

class SdlTypingTest : public testing::TestWithParam<TypedCharacterCase> {};

// SDL's text is the layout's; it is given for every press here, also where
// SDL itself leaves it out (Ctrl+letter), so the rule alone decides.
TEST_P(SdlTypingTest, TypesWhatTheRuleTypes) {
  const TypedCharacterCase& c = GetParam();
  std::vector<Report> reports{{c.virtualKey, SdlModifiersOf(c.shift)}};
  if (*c.layout) reports.push_back({0, KMOD_NONE, c.layout});
  EXPECT_EQ(TypedAfter(reports), c.typed ? std::string(1, *c.typed) : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SdlTypingTest, testing::ValuesIn(kTypedCharacterCases), CaseName{});

struct TextCase {
  const char* name;
  std::vector<Report> reports;
  std::string typed;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// Which press text belongs to, when presses and texts interleave.
const TextCase kSequences[] = {
    {"main row digit", {{'6'}, {0, 0, "6"}}, "6"},
    {"pad digit with num lock", {{VK_NUMPAD0 + 6}, {0, 0, "6"}}, ""},
    {"pad zero", {{VK_NUMPAD0}, {0, 0, "0"}}, ""},
    {"pad nine repeated", {{VK_NUMPAD0 + 9}, {0, 0, "9"}, {VK_NUMPAD0 + 9}, {0, 0, "9"}}, ""},
    {"main row digit while the pad steers", {{VK_NUMPAD0 + 6}, {0, 0, "6"}, {'6'}, {0, 0, "6"}}, "6"},
    {"main row digit right after a pad key typed nothing", {{VK_NUMPAD0 + 6}, {'2'}, {0, 0, "2"}}, "2"},
    {"letter after a pad digit", {{VK_NUMPAD0 + 8}, {0, 0, "8"}, {'K'}, {0, 0, "k"}}, "k"},
    {"text with no key after the pad's digit", {{VK_NUMPAD0 + 2}, {0, 0, "2"}, {0, 0, "2"}}, "2"},
    {"letters from an input method after a pad key", {{VK_NUMPAD0 + 4}, {0, 0, "kux"}}, "kux"},
    {"letter after alt letter", {{'K', KMOD_LALT}, {0, 0, "k"}, {'U'}, {0, 0, "u"}}, "u"},
    {"tab's text after its own character", {{VK_TAB}, {0, 0, "\t"}, {0, 0, "x"}}, "\tx"},
    {"ctrl letter's text after its control character", {{'K', KMOD_RCTRL}, {0, 0, "k"}}, "\x0B"},
    {"a right alt that is no altgr types its layout's letter", {{'K', KMOD_RALT}, {0, 0, "k"}}, "k"},
    {"turkish letters", {{VK_OEM_1}, {0, 0, "\xC5\x9F"}, {VK_OEM_7, KMOD_LSHIFT}, {0, 0, "\xC4\xB0"}}, "\xFE\xDD"},
};

class SdlTypingSequenceTest : public testing::TestWithParam<TextCase> {};

TEST_P(SdlTypingSequenceTest, TextBelongsToTheLastPress) { EXPECT_EQ(TypedAfter(GetParam().reports), GetParam().typed); }

INSTANTIATE_TEST_SUITE_P(Reports, SdlTypingSequenceTest, testing::ValuesIn(kSequences), CaseName{});

}  // namespace
