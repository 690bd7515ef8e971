#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"
#include "shell/ControlKeys.h"

namespace {

// A key keeps the meaning it has of its own, and a key is taken only when
// the settings and scripts can name it; the reason is what the dialog's
// field shows and what a stored value is refused with.
struct KeyCase {
  const char* label;
  int key;
  const char* refusal;  // "" when the key may steer or fire
};
class AssignableKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AssignableKeyTest, RefusedWithItsReasonOrTakenAndReadBackByItsName) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(WhyNotAssignable(c.key), c.refusal);
  const std::string name = KeyNameOf(c.key);
  if (*c.refusal == '\0') {
    EXPECT_EQ(ParseActionKeys(name), (ActionKeys{c.key, 0, 0})) << "stored, it reads back";
  } else if (!name.empty()) {
    try {
      ParseActionKeys(name);
      ADD_FAILURE() << name << " was read as a key that may fire";
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()), c.refusal);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, AssignableKeyTest,
    ::testing::Values(KeyCase{"letter", 'Q', ""}, KeyCase{"space", VK_SPACE, ""}, KeyCase{"tab", VK_TAB, ""},
                      KeyCase{"arrow", VK_LEFT, ""}, KeyCase{"pad_digit", VK_NUMPAD0 + 5, ""},
                      KeyCase{"digit_5_jumps_nowhere", '5', ""}, KeyCase{"digit_9_jumps_nowhere", '9', ""},
                      KeyCase{"digit_0_the_ending", '0', "0 jumps to a scene"},
                      KeyCase{"digit_1_level_1", '1', "1 jumps to a scene"},
                      KeyCase{"digit_4_level_4", '4', "4 jumps to a scene"},
                      KeyCase{"digit_6_before_level_2", '6', "6 jumps to a scene"},
                      KeyCase{"digit_8_before_level_4", '8', "8 jumps to a scene"},
                      KeyCase{"escape", VK_ESCAPE, "Esc keeps its own use"},
                      KeyCase{"f4", VK_F1 + 3, "F4 keeps its own use"},
                      KeyCase{"shift", VK_SHIFT, "a key with no name"},
                      KeyCase{"control", VK_CONTROL, "a key with no name"},
                      KeyCase{"alt", VK_MENU, "a key with no name"},
                      KeyCase{"f13", VK_F1 + 12, "a key with no name"},
                      KeyCase{"f24", VK_F1 + 23, "a key with no name"},
                      KeyCase{"comma", 0xBC, "a key with no name"}),
    [](const auto& info) { return std::string(info.param.label); });

// Whatever key a player may choose is stored under a name that the
// settings and scripts read back as that key.
TEST(AssignableKeyTest, EveryKeyThatMayFireHasANameThatReadsBack) {
  int assignable = 0;
  for (int key = 1; key < 256; ++key) {
    if (!WhyNotAssignable(key).empty()) continue;
    SCOPED_TRACE(key);
    ++assignable;
    EXPECT_EQ(KeyCodeOf(KeyNameOf(key)), key);
  }
  EXPECT_EQ(assignable, 26 + 2 + 10 + 8) << "letters, 5 and 9, the numeric pad, Space, Enter, Tab, Backspace, the arrows";
}

}  // namespace
