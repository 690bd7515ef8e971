/*
 * Checks what the keyboard does in the game window: the typed letter codes, the digits that jump
 * to scenes and the keys that switch full screen. Characters go straight to FormKeyPress, while
 * Esc and Enter arrive through HandleMessage as key-down events. Each table-driven test starts
 * from the state SetUp leaves, sends its keys, then compares the global Play, the window or the
 * application's event log with its row.
 */
#include <algorithm>

#include "fixtures/GameFixture.h"
#include "platform/VirtualKeys.h"

namespace {

// The game window at the title with both typed codes at their start.
class KeyCommandsTest : public GameFixture {
 protected:
  // Play is a global shared by the tests, so the code steps and what the codes change are set
  // anew, after the base set-up so that these values stand.
  void SetUp() override {
    GameFixture::SetUp();
    Play.GodMode = false;
    Play.GodCodeStep = 0;
    Play.WeaponCodeStep = 0;
    Play.Weapon = 0;
  }
  void Type(const std::string& text) {
    for (char c : text) form->FormKeyPress(c);
  }
  // A key press as the window system delivers it to the game window.
  void Press(int key, unsigned shift) {
    UiEvent press;
    press.type = UiEvent::Type::KeyDown;
    press.key = key;
    press.shift = shift;
    form->HandleMessage(press);
  }
};

// The state expected after the whole text; a step counts the letters of its code matched so far
// and is 0 again once the code completes or breaks.
struct Typed {
  const char* label;
  const char* text;
  bool god;
  int weapon;
  int godStep;
  int weaponStep;
  std::vector<std::string> sounds;
};
class TypedCodeTest : public KeyCommandsTest, public ::testing::WithParamInterface<Typed> {};

TEST_P(TypedCodeTest, CodesFollowTheTypedLetters) {
  const Typed& c = GetParam();
  Type(c.text);
  EXPECT_EQ(Play.GodMode, c.god);
  EXPECT_EQ(Play.Weapon, c.weapon);
  EXPECT_EQ(Play.GodCodeStep, c.godStep);
  EXPECT_EQ(Play.WeaponCodeStep, c.weaponStep);
  // The whole log is compared, so an extra or missing event of any kind fails the row, and the
  // order of the sounds counts too.
  EXPECT_EQ(application.Events.Take(), c.sounds);
  EXPECT_EQ(Play.Scene, SceneId::Title) << "letters start no scene";
}

const std::string kGod = "sound:god", kShotgun = "sound:shotgun";

// In "kfumbl" the k brings kux to step 1 and the f starts fumbl without disturbing it; the u is
// then taken by kux, so the m continues neither code and both steps end at 0. In "fumk" the k does
// not break fumbl, which stays at 3 while kux goes to 1. Weapon runs 0, 1, 2 and is 0 again on the
// third completion.
INSTANTIATE_TEST_SUITE_P(
    Codes, TypedCodeTest,
    ::testing::Values(
        Typed{"kux", "kux", true, 0, 0, 0, {kGod}}, Typed{"mixed_case_kux", "KuX", true, 0, 0, 0, {kGod}},
        Typed{"kux_twice_switches_back", "KUXkux", false, 0, 0, 0, {kGod, kGod}},
        Typed{"k_again_restarts_kux", "kkux", true, 0, 0, 0, {kGod}},
        Typed{"fumbl", "fumbl", false, 1, 0, 0, {kShotgun}},
        Typed{"mixed_case_fumbl", "fUmBl", false, 1, 0, 0, {kShotgun}},
        Typed{"fumbl_twice", "FUMBLfumbl", false, 2, 0, 0, {kShotgun, kShotgun}},
        Typed{"fumbl_three_times_wraps", "fumblFUMBLfumbl", false, 0, 0, 0, {kShotgun, kShotgun, kShotgun}},
        Typed{"both_codes", "kuxfumbl", true, 1, 0, 0, {kGod, kShotgun}},
        Typed{"f_between_k_and_u_still_completes_kux", "kfux", true, 0, 0, 0, {kGod}},
        Typed{"u_after_kf_goes_to_kux_so_fumbl_fails", "kfumbl", false, 0, 0, 0, {}},
        Typed{"k_inside_fumbl_keeps_its_step", "fumk", false, 0, 1, 3, {}},
        Typed{"fumbl_with_k_inside_completes", "fumkbl", false, 1, 0, 0, {kShotgun}},
        Typed{"f_inside_kux_keeps_its_step", "kuf", false, 0, 2, 1, {}},
        Typed{"kux_with_f_inside_completes", "kufx", true, 0, 0, 0, {kGod}},
        Typed{"other_letter_breaks_kux", "kuzx", false, 0, 0, 0, {}},
        Typed{"digit_breaks_kux", "ku5x", false, 0, 0, 0, {}},
        Typed{"other_letter_breaks_fumbl", "fumbzl", false, 0, 0, 0, {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(KeyCommandsTest, CodesWorkWhilePaused) {
  form->GamePauseClick();
  Type("kuxfumbl");
  EXPECT_TRUE(Play.GodMode);
  EXPECT_EQ(Play.Weapon, 1);
}

// The scene number is both the one in the logged event and the SceneId value; a false keepsScore
// only skips the score check.
struct SceneKey {
  char key;
  int scene;  // 0: none starts
  int level;
  bool keepsScore;
};
class SceneKeyTest : public KeyCommandsTest, public ::testing::WithParamInterface<SceneKey> {};

TEST_P(SceneKeyTest, DigitsJumpToTheirScenesAndClearBothCodes) {
  const SceneKey& c = GetParam();
  Play.Level = 0;
  Play.Score = 1234;
  Play.Lives = 1;
  Play.Weapon = 2;
  Play.GodMode = true;
  // Both codes stand one letter short of completion, 2 of 3 and 4 of 5, so the zeros expected
  // below must come from the key.
  Play.GodCodeStep = 2;
  Play.WeaponCodeStep = 4;
  form->FormKeyPress(c.key);

  std::vector<std::string> started = application.Events.Take();
  std::erase_if(started, [](const std::string& event) { return event.rfind("scene:", 0) != 0; });
  EXPECT_EQ(started, c.scene ? std::vector<std::string>{"scene:" + std::to_string(c.scene)} : std::vector<std::string>{});
  EXPECT_EQ(Play.Scene, c.scene ? SceneId(c.scene) : SceneId::Title);
  EXPECT_EQ(Play.Level, c.level);
  // Level 1's set-up clears the score; no key clears it itself.
  if (c.keepsScore) {
    EXPECT_EQ(Play.Score, 1234);
  }
  EXPECT_EQ(Play.Lives, 1);
  EXPECT_EQ(Play.Weapon, 2);
  EXPECT_TRUE(Play.GodMode);
  EXPECT_EQ(Play.GodCodeStep, 0);
  EXPECT_EQ(Play.WeaponCodeStep, 0);
}

// The keys 5, 9 and z start nothing, yet must still clear both steps. The key itself names its
// case, so it has to be a letter or digit and occur only once.
INSTANTIATE_TEST_SUITE_P(Keys, SceneKeyTest,
                         ::testing::Values(SceneKey{'0', 10, 0, true}, SceneKey{'1', 2, 1, false},
                                           SceneKey{'2', 5, 2, true}, SceneKey{'3', 7, 3, true},
                                           SceneKey{'4', 9, 4, true}, SceneKey{'5', 0, 0, true},
                                           SceneKey{'6', 4, 0, true}, SceneKey{'7', 6, 0, true},
                                           SceneKey{'8', 8, 0, true}, SceneKey{'9', 0, 0, true},
                                           SceneKey{'z', 0, 0, true}),
                         [](const auto& info) { return std::string(1, info.param.key); });

struct KeyPress {
  const char* label;
  int key;
  unsigned shift;
  bool toggles;
};
class FullScreenKeyTest : public KeyCommandsTest, public ::testing::WithParamInterface<KeyPress> {};

TEST_P(FullScreenKeyTest, EscAndAltEnterToggleFullScreenBothWays) {
  const KeyPress& c = GetParam();
  // The checks below count on a full-screen start: a toggling key gives false and then true, while
  // another key leaves true both times.
  ASSERT_TRUE(form->OptionFullScreen->Checked);
  Press(c.key, c.shift);
  EXPECT_EQ(form->OptionFullScreen->Checked, !c.toggles);
  EXPECT_EQ(Screen().FullScreen(), !c.toggles);
  Press(c.key, c.shift);
  EXPECT_TRUE(form->OptionFullScreen->Checked);
  EXPECT_TRUE(Screen().FullScreen());
}

// Esc toggles with or without a modifier; Enter needs ssAlt, and adding ssCtrl to it makes no
// difference.
INSTANTIATE_TEST_SUITE_P(Keys, FullScreenKeyTest,
                         ::testing::Values(KeyPress{"esc", VK_ESCAPE, 0, true},
                                           KeyPress{"shift_esc", VK_ESCAPE, ssShift, true},
                                           KeyPress{"alt_esc", VK_ESCAPE, ssAlt, true},
                                           KeyPress{"ctrl_esc", VK_ESCAPE, ssCtrl, true},
                                           KeyPress{"alt_enter", VK_RETURN, ssAlt, true},
                                           KeyPress{"ctrl_alt_enter", VK_RETURN, ssAlt | ssCtrl, true},
                                           KeyPress{"enter", VK_RETURN, 0, false},
                                           KeyPress{"shift_enter", VK_RETURN, ssShift, false},
                                           KeyPress{"ctrl_enter", VK_RETURN, ssCtrl, false},
                                           KeyPress{"alt_space", VK_SPACE, ssAlt, false}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
