/*
 * Runs short sequences of key presses and texts through a digit filter and compares which texts it
 * lets through. The order of reports matters: the filter judges a text by the keys reported before
 * it, so one filter lives through a whole sequence.
 */
#include "backends/sdl/PadDigitText.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/CaseName.h"
#include "platform/VirtualKeys.h"

namespace {

// What SDL reports, in order: a key press (virtual-key code) or text.
struct Report {
  int key = 0;
  // Null marks a key press; the test looks at this field alone to choose between KeyDown and
  // Keeps.
  const char* text = nullptr;
};

struct TextCase {
  const char* name;
  std::vector<Report> reports;
  std::vector<bool> kept;  // for each text, whether the game sees it
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// A later key replaces the pad's: after pad 6 and then '2', the text "2" is kept. A dropped digit
// also uses the pad key up, so a second "2" with no new key is kept.
const TextCase kCases[] = {
    {"main row digit", {{'6'}, {0, "6"}}, {true}},
    {"pad digit with num lock", {{VK_NUMPAD0 + 6}, {0, "6"}}, {false}},
    {"pad zero", {{VK_NUMPAD0}, {0, "0"}}, {false}},
    {"pad nine repeated", {{VK_NUMPAD0 + 9}, {0, "9"}, {VK_NUMPAD0 + 9}, {0, "9"}}, {false, false}},
    {"main row digit while the pad steers", {{VK_NUMPAD0 + 6}, {0, "6"}, {'6'}, {0, "6"}}, {false, true}},
    {"main row digit right after a pad key typed nothing", {{VK_NUMPAD0 + 6}, {'2'}, {0, "2"}}, {true}},
    {"letter after a pad digit", {{VK_NUMPAD0 + 8}, {0, "8"}, {'K'}, {0, "k"}}, {false, true}},
    {"text with no key after the pad's digit", {{VK_NUMPAD0 + 2}, {0, "2"}, {0, "2"}}, {false, true}},
    {"letters from an input method after a pad key", {{VK_NUMPAD0 + 4}, {0, "kux"}}, {true}},
    {"letter", {{'K'}, {0, "k"}}, {true}},
};

class PadDigitTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(PadDigitTextTest, OnlyThePadsDigitsAreDropped) {
  PadDigitText filter;
  std::vector<bool> kept;
  for (const Report& report : GetParam().reports) {
    if (report.text)
      kept.push_back(filter.Keeps(report.text));
    else
      filter.KeyDown(report.key);
  }
  EXPECT_EQ(kept, GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Reports, PadDigitTextTest, testing::ValuesIn(kCases), CaseName{});

}  // namespace
