/*
 * Checks how a player of recorded scripts shares control with the person watching. Each test
 * builds a Watching, which joins a listed window queue, an easily recognised keyboard, a parsed
 * script and the pass at which the script ends, and then drives the player pass by pass. While the
 * script plays, the game must get its keys, pad, mouse and dialogs from it, and only some of the
 * watcher's messages; afterwards the window and the keyboard steer again. Callbacks keep the ends,
 * speeds and pauses for the assertions.
 */
#include "replay/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <tuple>

#include "components/Dialog.h"
#include "components/TMenuItem.h"
#include "fixtures/ListedEvents.h"
#include "platform/VirtualKeys.h"

namespace {

// The player's own keyboard: every key held.
class HeldKeys : public InputDevices {
 public:
  // No answer in this class is one of rest, so a test can tell whose devices were read: a held Z
  // that the script never pressed, or a mouse motion of 5, comes from here.
  bool KeyDown(int) override { return true; }
  JoystickReading Joystick() override { return {true, 100, 0, 0, 1}; }
  MouseReading Mouse() override { return {5, 0, 1}; }
};

std::vector<ScriptEvent> Script(const std::string& text) { return ParseScript(text, "watched.txt", ScriptNames{}); }

// Runs passes as the application's loop does: every event of a pass, then
// its end; what reached the game, pass by pass.
struct Watching {
  // The player takes window and keyboard while it is built, so both must be declared above it. The
  // counters its callbacks write are declared below it, so no callback may run before the
  // constructor has finished.
  Watching(std::vector<std::optional<UiEvent>> watcherEvents, const std::string& script, int endPass)
      : window(std::move(watcherEvents)),
        player(window, keyboard, Script(script), endPass,
               {[this] { ++endings; }, [this](int factor) { speeds.push_back(factor); },
                [this](bool paused) { pauses.push_back(paused); }}) {
    player.CreateGameWindow(menu);
  }
  std::vector<UiEvent> Pass() {
    // An empty poll ends the pass, so a std::nullopt in the window's list parts the events of two
    // passes, except where the player itself waits, as when paused.
    std::vector<UiEvent> reached;
    while (auto event = player.PollEvent()) reached.push_back(*event);
    player.EndPass(true);
    return reached;
  }

  ListedEvents window;
  HeldKeys keyboard;
  TMainMenu menu;
  ScriptPlayer player;
  int endings = 0;
  std::vector<int> speeds;
  std::vector<bool> pauses;  // what the watcher was told of pausing, in order
};

TEST(ScriptPlayerTest, TheRecordingSteersUntilItsEndThenThePlayer) {
  Watching run({KeyMessage(UiEvent::Type::KeyDown, 'Z'), Typed('z')},
               "0 hold Right\n1 release Right\n1 type k\n", 2);
  const auto first = run.Pass();
  ASSERT_EQ(first.size(), 1u) << "the watcher's Z and z stay out";
  EXPECT_EQ(first[0].type, UiEvent::Type::KeyDown);
  EXPECT_EQ(first[0].key, VK_RIGHT);
  EXPECT_TRUE(run.player.KeyDown(VK_RIGHT));
  EXPECT_FALSE(run.player.KeyDown('Z')) << "the keyboard is the recording's";
  EXPECT_FALSE(run.player.Joystick().connected);
  EXPECT_EQ(run.player.Mouse().dx, 0);

  const auto second = run.Pass();
  ASSERT_EQ(second.size(), 4u);  // Right up; k down, typed, up
  EXPECT_EQ(second[2].character, 'k');
  EXPECT_FALSE(run.player.KeyDown(VK_RIGHT));
  // Pass 1 is the last before end pass 2, yet closing it tells nothing: the end comes within the
  // next Pass().
  EXPECT_EQ(run.endings, 0);

  run.window.Add(KeyMessage(UiEvent::Type::KeyDown, 'X'));
  const auto third = run.Pass();
  EXPECT_EQ(run.endings, 1) << "the end is told once, as the recording's last pass is over";
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(third[0].key, 'X') << "then the player's keys steer";
  EXPECT_TRUE(run.player.KeyDown('Z'));
  EXPECT_TRUE(run.player.Joystick().connected);
  EXPECT_EQ(run.player.Mouse().dx, 5);
  run.Pass();
  EXPECT_EQ(run.endings, 1);
}

TEST(ScriptPlayerTest, F3PausesTheRecordingBetweenTwoPasses) {
  // One Pass() uses up all five entries: F3 pauses, three empty polls idle, and the second F3
  // resumes, after which the hold of pass 0 comes out. The pass number still goes only from 0 to
  // 1.
  Watching run({KeyMessage(UiEvent::Type::KeyDown, VK_F3), std::nullopt, std::nullopt, std::nullopt,
                KeyMessage(UiEvent::Type::KeyDown, VK_F3)},
               "0 hold Z\n", 5);
  const auto first = run.Pass();
  EXPECT_EQ(run.window.idles, 3) << "the loop waited while paused";
  ASSERT_EQ(first.size(), 1u) << "F3 is not the game's: its own pause would add passes";
  EXPECT_EQ(first[0].key, 'Z');
  EXPECT_EQ(run.player.Pass(), 1);
  EXPECT_EQ(run.pauses, (std::vector<bool>{true, false})) << "the watcher sees the recording pause and go on";
}

struct PassingCase {
  UiEvent event;
  bool reaches;
};
class WatcherInputTest : public ::testing::TestWithParam<PassingCase> {};

TEST_P(WatcherInputTest, OnlyWhatLeavesPlayAloneReachesTheGame) {
  // End pass 10 keeps the recording playing during the pass polled here, so the count shows
  // whether the watcher's event got through.
  Watching run({GetParam().event}, "", 10);
  EXPECT_EQ(run.Pass().size(), GetParam().reaches ? 1u : 0u);
}

// Alt+Enter passes where Enter alone is dropped, and GameExit passes where GameStart is dropped,
// so the player has to look at modifiers and item names, not just at the event's type.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatcherInputTest,
    ::testing::Values(PassingCase{KeyMessage(UiEvent::Type::KeyDown, VK_F4), true},
                      PassingCase{KeyMessage(UiEvent::Type::KeyDown, VK_ESCAPE), true},
                      PassingCase{KeyMessage(UiEvent::Type::KeyDown, VK_RETURN, ssAlt), true},
                      PassingCase{KeyMessage(UiEvent::Type::KeyDown, VK_RETURN), false},
                      PassingCase{KeyMessage(UiEvent::Type::KeyDown, VK_F2), false},
                      PassingCase{KeyMessage(UiEvent::Type::KeyUp, VK_LEFT), false},
                      PassingCase{Typed('1'), false}, PassingCase{MenuClick("OptionFullScreen"), true},
                      PassingCase{MenuClick("GameExit"), true}, PassingCase{MenuClick("GameStart"), false},
                      PassingCase{MenuClick("GamePause"), false}, PassingCase{Message(UiEvent::Type::Deactivate), false},
                      PassingCase{Message(UiEvent::Type::Quit), true},
                      PassingCase{Message(UiEvent::Type::CloseGameWindow), true}));

TEST(ScriptPlayerTest, AHeldTabPlaysFourTimesAsFastUntilItComesUp) {
  Watching run({KeyMessage(UiEvent::Type::KeyDown, VK_TAB), KeyMessage(UiEvent::Type::KeyDown, VK_TAB), std::nullopt,
                KeyMessage(UiEvent::Type::KeyUp, VK_TAB)},
               "", 3);
  // The first pass reads both key-downs, and each reports 4, the auto-repeat included; the empty
  // poll then leaves the key-up's 1 to the second pass.
  run.Pass();
  run.Pass();
  EXPECT_EQ(run.speeds, (std::vector<int>{4, 4, 1}));
  run.window.Add(KeyMessage(UiEvent::Type::KeyDown, VK_TAB));
  run.Pass();
  run.Pass();
  EXPECT_EQ(run.speeds, (std::vector<int>{4, 4, 1, 4, 1})) << "the end puts the game's own speed back";
}

// The recording's pad is the pad while it plays, a look a line; the dialogs
// the game opens end at once as it says, unseen, or with Cancel where it
// says nothing, and no pass is spent; once it is over, the player's own.
TEST(ScriptPlayerTest, ThePadAndTheDialogsAreTheRecordingsWhileItPlays) {
  class WatchedDialog : public Dialog {
   public:
    void TakeOutcome(const DialogOutcome& outcome) override {
      taken.push_back(outcome);
      Close();
    }
    std::vector<DialogOutcome> taken;
  } dialog;
  Watching run({}, "0 pad 20000 -1 0 1\n0 dialog ok\n", 2);
  // Polling brings in the lines of pass 0. run.Pass() would not do here, as it would also end the
  // pass before the pad and the dialog are looked at.
  while (run.player.PollEvent()) {
  }
  const JoystickReading read = run.player.Joystick();
  EXPECT_EQ(std::make_tuple(read.connected, read.x, read.y, read.buttons), std::make_tuple(true, 20000, -1, 1u));
  EXPECT_FALSE(run.player.Joystick().connected) << "spent: the watcher's pad stays out";
  dialog.ShowModal(run.player);
  EXPECT_EQ(dialog.taken, (std::vector<DialogOutcome>{{{}, true}}));
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(run.window.dialogsShown, 0) << "unseen";
  run.player.EndPass(true);
  while (run.player.PollEvent()) {
  }
  dialog.ShowModal(run.player);
  EXPECT_EQ(dialog.taken.size(), 1u) << "nothing recorded for this pass";
  EXPECT_FALSE(dialog.Visible()) << "cancelled at once";
  EXPECT_EQ(run.player.Pass(), 1) << "no pass spent";
  run.player.EndPass(true);
  run.Pass();
  ASSERT_FALSE(run.player.Playing());
  dialog.ShowModal(run.player);
  EXPECT_EQ(run.window.dialogsShown, 1) << "the player's own dialog";
}

}  // namespace
