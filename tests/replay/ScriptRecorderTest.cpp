#include "replay/ScriptRecorder.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <tuple>

#include "components/Dialog.h"
#include "components/TMenuItem.h"
#include "fixtures/ListedEvents.h"
#include "fixtures/ScratchFolder.h"
#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"
#include "replay/RecordingFile.h"
#include "replay/Script.h"
#include "replay/ScriptExpansion.h"
#include "replay/ScriptedInput.h"

namespace {

using Kind = ScriptEvent::Kind;

const ScriptNames kNames{{"GamePause", "GameExit"}, {}, {}};

class ScriptRecorderTest : public ::testing::Test {
 protected:
  // Records the events, one a pass, and reads back what was written.
  std::string Record(std::vector<UiEvent> events) {
    ListedEvents window({events.begin(), events.end()});
    {
      ScriptRecorder recorder(window, input, path, false, {}, "GameExit");
      recorder.Begin();  // as a run does once all its outputs are open
      TMainMenu root;
      recorder.CreateGameWindow(root);
      while (recorder.PollEvent()) recorder.EndPass(true);
    }
    return Written();
  }

  // What the file holds now.
  std::string Written() const {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // Records the looks the game takes at a device, pass by pass: each pass's
  // readings handed to the input, then read through the recorder.
  template <typename Reading>
  void RecordLooks(const std::vector<std::vector<Reading>>& looks, void (ScriptedInput::*readNext)(const Reading&),
                   Reading (ScriptRecorder::*look)()) {
    ListedEvents window({});
    ScriptRecorder recorder(window, input, path, false, {}, "GameExit");
    TMainMenu root;
    recorder.CreateGameWindow(root);
    for (const auto& pass : looks) {
      for (const Reading& reading : pass) (input.*readNext)(reading);
      for (std::size_t taken = 0; taken < pass.size(); ++taken) (recorder.*look)();
      recorder.EndPass(true);
    }
    recorder.Finish();
  }
  // The recording's lines, each of the kind, handed to a replay's input; none
  // sends the window a message. Their passes.
  std::vector<int> Replay(Kind kind, ScriptedInput& replayed) {
    std::deque<UiEvent> queue;
    std::vector<int> passes;
    for (const ScriptEvent& e : LoadScript(path, kNames)) {
      EXPECT_EQ(e.kind, kind);
      passes.push_back(e.pass);
      ExpandScriptEvent(e, replayed, queue);
    }
    EXPECT_TRUE(queue.empty()) << "a reading's line sends the window no message";
    return passes;
  }

  // The game window opens, and two alike frames of the title run, a pass each.
  static void OpenOnTheTitle(ScriptRecorder& recorder, TMainMenu& root) {
    recorder.CreateGameWindow(root);
    for (int pass = 0; pass < 2; ++pass) {
      recorder.CheckFrame(0xA1, "scene=1 level=0 score=0 lives=2");
      recorder.EndPass(true);
    }
  }

  // The devices the game reads through the recorder.
  ScriptedInput input;
  // A folder of each test's own: CTest runs the tests of this file side by side.
  ScratchFolder folder;
  const std::string path = (folder / "recorded.txt").string();
};

TEST_F(ScriptRecorderTest, WritesAScriptThatReplaysWhatThePlayerDid) {
  UiEvent menu = Message(UiEvent::Type::MenuCommand);
  menu.item = "GamePause";
  Record({KeyMessage(UiEvent::Type::KeyDown, 'K'), Typed('k'), KeyMessage(UiEvent::Type::KeyDown, 'K'),  // auto-repeat
          KeyMessage(UiEvent::Type::KeyUp, 'K'), KeyMessage(UiEvent::Type::KeyDown, VK_RETURN, ssAlt),
          KeyMessage(UiEvent::Type::KeyUp, VK_RETURN, ssAlt), menu, KeyMessage(UiEvent::Type::KeyDown, 200),  // no name
          KeyMessage(UiEvent::Type::KeyDown, VK_LEFT)});
  const auto events = LoadScript(path, kNames);
  ASSERT_EQ(events.size(), 7u);
  EXPECT_EQ(events[0].kind, Kind::Hold);
  EXPECT_EQ(events[0].key, 'K');
  EXPECT_EQ(events[0].pass, 0);
  EXPECT_EQ(events[1].kind, Kind::Char);
  EXPECT_EQ(events[1].text, "k");
  EXPECT_EQ(events[2].kind, Kind::Release);
  EXPECT_EQ(events[2].pass, 3);
  EXPECT_EQ(events[3].kind, Kind::Hold);
  EXPECT_EQ(events[3].shift, unsigned(ssAlt));
  EXPECT_EQ(events[4].kind, Kind::Release);
  EXPECT_EQ(events[5].kind, Kind::Menu);
  EXPECT_EQ(events[6].key, VK_LEFT);
  EXPECT_EQ(events[6].pass, 8);
}

// Shift+F2 is no F2 (the menu's shortcut takes the key alone), and a key
// held with a modifier still counts as held: each key goes down with the
// modifiers it had, and up.
TEST_F(ScriptRecorderTest, EveryKeyKeepsItsModifiers) {
  const int keys[] = {VK_F2, VK_F3, VK_F4, VK_ESCAPE, VK_RETURN, 'Z', '1', VK_LEFT, VK_NUMPAD0 + 8};
  const unsigned modifiers[] = {0, ssShift, ssAlt, ssCtrl, ssShift | ssAlt | ssCtrl};
  std::vector<UiEvent> pressed;
  for (int key : keys)
    for (unsigned shift : modifiers) {
      pressed.push_back(KeyMessage(UiEvent::Type::KeyDown, key, shift));
      pressed.push_back(KeyMessage(UiEvent::Type::KeyUp, key, shift));
    }
  Record(pressed);
  const auto events = LoadScript(path, kNames);
  ASSERT_EQ(events.size(), pressed.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].kind, i % 2 ? Kind::Release : Kind::Hold) << i;
    EXPECT_EQ(events[i].key, pressed[i].key) << i;
    if (i % 2 == 0) {
      EXPECT_EQ(events[i].shift, pressed[i].shift) << KeyNameOf(pressed[i].key);
    }
  }
}

// A recording that cannot be written says so, with the system's reason, at
// once or when it is closed; it never passes as written.
TEST_F(ScriptRecorderTest, AFailedWriteIsReportedWithItsReason) {
  ListedEvents window({});
  ScriptRecorder inFolder(window, input, (folder / "").string(), false, {}, "GameExit");
  EXPECT_TRUE(inFolder.Failed());
  EXPECT_EQ(inFolder.Failure(), "cannot write " + (folder / "").string() + ": Is a directory");

  ScriptRecorder full(window, input, "/dev/full", false, {}, "GameExit");
  TMainMenu root;
  full.CreateGameWindow(root);
  full.CheckFrame(0xA1, "scene=1 level=0 score=0 lives=2");
  full.EndPass(true);
  EXPECT_FALSE(full.Finish());
  EXPECT_EQ(full.Failure(), "cannot write /dev/full: No space left on device");
}

TEST_F(ScriptRecorderTest, AutoRepeatCountsForKeysThatActOnEveryKeyDown) {
  // Held F4 and Esc toggle the display on every repeat, Alt+Enter too; a
  // held fire key's repeats change nothing.
  Record({KeyMessage(UiEvent::Type::KeyDown, VK_F4), KeyMessage(UiEvent::Type::KeyDown, VK_F4), KeyMessage(UiEvent::Type::KeyUp, VK_F4),
          KeyMessage(UiEvent::Type::KeyDown, VK_RETURN, ssAlt), KeyMessage(UiEvent::Type::KeyDown, VK_RETURN, ssAlt),
          KeyMessage(UiEvent::Type::KeyDown, 'Z'), KeyMessage(UiEvent::Type::KeyDown, 'Z'), KeyMessage(UiEvent::Type::KeyDown, VK_ESCAPE),
          KeyMessage(UiEvent::Type::KeyDown, VK_ESCAPE)});
  const auto events = LoadScript(path, kNames);
  std::vector<std::pair<Kind, int>> seen;
  for (const ScriptEvent& e : events) seen.emplace_back(e.kind, e.pass);
  EXPECT_EQ(seen, (std::vector<std::pair<Kind, int>>{{Kind::Hold, 0},
                                                     {Kind::Repeat, 1},
                                                     {Kind::Release, 2},
                                                     {Kind::Hold, 3},
                                                     {Kind::Repeat, 4},
                                                     {Kind::Hold, 5},
                                                     {Kind::Hold, 7},
                                                     {Kind::Repeat, 8}}));
  EXPECT_EQ(events[3].shift, unsigned(ssAlt));
  EXPECT_EQ(events[4].shift, unsigned(ssAlt));
  EXPECT_EQ(events[7].key, VK_ESCAPE);
}

TEST_F(ScriptRecorderTest, EveryTypedCharacterComesBackTheSame) {
  // Spaces and punctuation break off a code being typed, so they count as
  // much as letters; the Turkish letters are code page 1254 bytes.
  const std::string typed = std::string("Ku x.#9") + char(0xFE) + char(27) + char(13);
  std::vector<UiEvent> events;
  for (char c : typed) events.push_back(Typed(c));
  Record(events);
  std::string replayed;
  for (const ScriptEvent& e : LoadScript(path, kNames)) {
    EXPECT_TRUE(e.kind == Kind::Char || e.kind == Kind::CharCode);
    replayed += e.text;
  }
  EXPECT_EQ(replayed, typed);
}

// The mouse steers and fires, so what the game read from it is played back
// a reading a look: every reading of a pass in which the mouse did anything,
// the still ones between, and nothing for a pass in which it lay still.
TEST_F(ScriptRecorderTest, WhatTheGameReadFromTheMouseComesBackLookForLook) {
  const std::vector<std::vector<MouseReading>> looks{{{0, 0, 0}, {-3, -2, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 1}}, {}};
  RecordLooks(looks, &ScriptedInput::ReadMouseNext, &ScriptRecorder::Mouse);
  ScriptedInput replayed;
  EXPECT_EQ(Replay(Kind::Mouse, replayed), (std::vector<int>{0, 0, 2})) << "the pass the mouse lay still in is left out";
  for (const MouseReading& expected : {looks[0][0], looks[0][1], looks[2][0]}) {
    const MouseReading read = replayed.Mouse();
    EXPECT_EQ(std::tie(read.dx, read.dy, read.buttons), std::tie(expected.dx, expected.dy, expected.buttons));
  }
  const MouseReading spent = replayed.Mouse();
  EXPECT_EQ(std::tie(spent.dx, spent.dy, spent.buttons), std::make_tuple(0, 0, 0u)) << "once spent, the mouse lies still";
}

// The pad: a pass in which it lay at rest, or was not plugged in, is left
// out, as both read alike to the game; in a pass in which it did anything,
// a look that found no pad reads back as a pad at rest.
TEST_F(ScriptRecorderTest, WhatTheGameReadFromThePadComesBackLookForLook) {
  const JoystickReading none{}, rest{true, 0, 0, 0, 0}, right{true, 32767, 0, 0, 0}, fire{true, 0, -5, 9, 1u << 31};
  RecordLooks<JoystickReading>({{rest, none}, {right, none}, {}, {rest, fire}}, &ScriptedInput::ReadPadNext,
                               &ScriptRecorder::Joystick);
  ScriptedInput replayed;
  EXPECT_EQ(Replay(Kind::Pad, replayed), (std::vector<int>{1, 1, 3, 3}));
  auto seen = [](const JoystickReading& r) { return std::make_tuple(r.connected, r.x, r.y, r.z, r.buttons); };
  for (const JoystickReading& expected : {right, rest, rest, fire}) EXPECT_EQ(seen(replayed.Joystick()), seen(expected));
  EXPECT_EQ(seen(replayed.Joystick()), seen(none)) << "once spent, no pad";
}

// A dialog's ending follows the menu command that opened it, at its pass,
// and reads back as the same ending for a dialog opened at that pass; a key
// let go while the dialog had the keys is let go as it closes, and one
// pressed there is not down to the game.
TEST_F(ScriptRecorderTest, ADialogsEndingAndTheKeysLetGoInItAreRecordedAtItsPass) {
  class EndedDialog : public Dialog {
   public:
    std::optional<DialogOutcome> Outcome() const override { return DialogOutcome{{{"Language", "en"}, {"Fire", "X Space"}}, true}; }
  } dialog;
  const ScriptNames names{{"OptionPrefs"}, {}, {{"Language", [](const std::string&) { return std::string(); }},
                                                {"Fire", [](const std::string&) { return std::string(); }}}};
  ListedEvents window({KeyMessage(UiEvent::Type::KeyDown, 'Z'), KeyMessage(UiEvent::Type::KeyDown, 'X')});
  {
    ScriptRecorder recorder(window, input, path, false, {}, "GameExit");
    ASSERT_TRUE(recorder.Begin());
    TMainMenu root;
    recorder.CreateGameWindow(root);
    recorder.EndPass(true);
    input.Press('Z');
    input.Press('X');
    while (recorder.PollEvent()) {
    }
    input.Release('Z');
    input.Press(VK_RETURN);  // OK's key, still down as the dialog closes
    recorder.ShowDialog(dialog);
    EXPECT_TRUE(recorder.KeyDown('X'));
    EXPECT_FALSE(recorder.KeyDown('Z'));
    EXPECT_FALSE(recorder.KeyDown(VK_RETURN)) << "the game got no key-down of it, nor does a replay";
    recorder.EndPass(true);
  }
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);)
    if (line[0] != '#') lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"1 hold Z", "1 hold X", "1 dialog-value Language en",
                                             "1 dialog-value Fire X Space", "1 dialog ok", "1 release Z"}));
  ScriptedInput replayed;
  std::deque<UiEvent> queue;
  for (const ScriptEvent& e : LoadScript(path, names)) ExpandScriptEvent(e, replayed, queue);
  EXPECT_FALSE(replayed.DialogEnding(0)) << "no dialog opened at pass 0";
  EXPECT_EQ(replayed.DialogEnding(1), dialog.Outcome());
  EXPECT_FALSE(replayed.DialogEnding(1)) << "an ending is taken once";
  EXPECT_TRUE(replayed.KeyDown('X'));
  EXPECT_FALSE(replayed.KeyDown('Z'));
}

TEST_F(ScriptRecorderTest, ClosingTheWindowOrEndingTheSessionIsTheMenusExit) {
  Record({Message(UiEvent::Type::CloseGameWindow), Message(UiEvent::Type::Quit)});
  const auto events = LoadScript(path, kNames);
  ASSERT_EQ(events.size(), 2u);
  for (const ScriptEvent& e : events) {
    EXPECT_EQ(e.kind, Kind::Menu);
    EXPECT_EQ(e.text, "GameExit");
  }
}

TEST_F(ScriptRecorderTest, WritesTheChoicesEachFramesDigestAndTheEnd) {
  // The run's choices first; passes 0 and 1 run frames, 2 none (paused), 3 a
  // frame; then the end.
  ListedEvents window({});
  {
    ScriptRecorder recorder(window, input, path, true, {{0, "Fire", "X Space"}, {0, "Language", "en"}}, "GameExit");
    TMainMenu root;
    OpenOnTheTitle(recorder, root);
    recorder.EndPass(false);
    recorder.CheckFrame(0xB2, "scene=2 level=1 score=0 lives=2");
    recorder.EndPass(true);
    recorder.Finish();
  }
  const RecordingFile recording = LoadRecordingFile(path, kNames);
  const ReplayChecks& checks = recording.checks;
  EXPECT_TRUE(checks.windowed);
  ASSERT_EQ(checks.choices.size(), 2u);
  EXPECT_EQ(checks.choices[0].name + "=" + checks.choices[0].value, "Fire=X Space");
  EXPECT_EQ(checks.choices[1].name + "=" + checks.choices[1].value, "Language=en");
  ASSERT_TRUE(checks.RunAt(0) && checks.RunAt(1) && checks.RunAt(2) && checks.RunAt(3));
  EXPECT_EQ(checks.RunAt(0), checks.RunAt(1)) << "two alike frames are one run";
  EXPECT_EQ(checks.RunAt(1)->digest, 0xA1u);
  EXPECT_FALSE(checks.RunAt(2)->digest);
  EXPECT_EQ(checks.RunAt(3)->digest, 0xB2u);
  EXPECT_EQ(checks.lastPass, 3);
  EXPECT_EQ(checks.endPass, 4);
  EXPECT_EQ(checks.endState, "scene=2 level=1 score=0 lives=2");
  EXPECT_TRUE(recording.script.empty()) << "the checks are comments to the script reader";
}

// A window system that hands its turn over at the end of each pass, as the
// page's does, where the recording so far may be taken too.
class TurnAtPassEnd : public ListedEvents {
 public:
  using ListedEvents::ListedEvents;
  void EndPass(bool) override {
    if (turn) turn();
  }
  std::function<void()> turn;
};

// The recording so far, taken in the middle of a pass whose frame has run
// and inside the end of that pass: what the file holds and the ending read
// as a run the player ended with the menu's exit after the last pass whose
// checks are written, with the state it left; the recording goes on and
// ends as it would have.
TEST_F(ScriptRecorderTest, TheRecordingSoFarEndsAfterThePassesItHoldsWhole) {
  TurnAtPassEnd window({KeyMessage(UiEvent::Type::KeyDown, VK_LEFT)});
  std::string midPass, atPassEnd;
  {
    ScriptRecorder recorder(window, input, path, false, {}, "GameExit");
    ASSERT_TRUE(recorder.Begin());
    TMainMenu root;
    OpenOnTheTitle(recorder, root);
    ASSERT_TRUE(recorder.PollEvent());
    recorder.CheckFrame(0xB2, "scene=2 level=1 score=0 lives=2");
    midPass = Written() + recorder.EndingHere();
    window.turn = [&] { atPassEnd = Written() + recorder.EndingHere(); };
    recorder.EndPass(true);
    window.turn = nullptr;
    recorder.Finish();
  }
  const ReplayChecks taken = ParseReplayChecks(midPass, "mid-pass.txt");
  EXPECT_EQ(taken.endPass, 2) << midPass;
  EXPECT_EQ(taken.endState, "scene=1 level=0 score=0 lives=2") << "the state of the last whole pass";
  EXPECT_EQ(taken.lastPass, 1);
  EXPECT_NE(midPass.find("2 hold Left\n2 menu GameExit\n"), std::string::npos) << "the player's exit ends it";
  const ReplayChecks ended = ParseReplayChecks(atPassEnd, "at-pass-end.txt");
  EXPECT_EQ(ended.endPass, 3) << atPassEnd;
  EXPECT_EQ(ended.endState, "scene=2 level=1 score=0 lives=2");
  EXPECT_EQ(ended.lastPass, 2);
  EXPECT_NE(atPassEnd.find("3 menu GameExit\n"), std::string::npos) << atPassEnd;
  const ReplayChecks whole = LoadRecordingFile(path, kNames).checks;
  EXPECT_EQ(whole.endPass, 3);
  EXPECT_EQ(whole.endState, "scene=2 level=1 score=0 lives=2");
  EXPECT_EQ(whole.lastPass, 2);
}

}  // namespace
