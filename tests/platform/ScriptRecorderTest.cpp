/*
 * Records window events into a script file, loads the file again and checks that the events which
 * matter come back with the right pass numbers. ListedEvents plays the window system behind the
 * recorder, and the recorder is polled as the game would poll the window. A pass ends only when
 * EndPass is called, so with one event a pass an event's place in the list is its pass number. The
 * last test skips events and checks the frame digests and end state kept in the same file.
 */
#include "platform/ScriptRecorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/Script.h"
#include "platform/VirtualKeys.h"
#include "../fixtures/ScratchFolder.h"

namespace {

using Kind = ScriptEvent::Kind;

// The menu items the script reader accepts. GameExit must be among them, since the recorder is
// told to write it when the window closes.
const ScriptNames kNames{{"GamePause", "GameExit"}, {}};

// A window system that hands out a fixed list of events, one per pass.
class ListedEvents : public UiHost {
 public:
  explicit ListedEvents(std::vector<UiEvent> events) : events_(std::move(events)) {}
  void ShowLoadingWindow(const Surface8&, const PaletteTable&) override {}
  void CloseLoadingWindow() override {}
  void CreateGameWindow(TMainMenu&) override {}
  void SetCaption(std::string_view) override {}
  void SetBorderless(bool) override {}
  WindowPlacement Placement() override { return {}; }
  void SetPlacement(const WindowPlacement&) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  void ShowDialog(TDialog&) override {}
  bool OpenUrl(const std::string&) override { return true; }
  // An empty result means the list is used up, and it is what ends the polling loop in Record.
  std::optional<UiEvent> PollEvent() override {
    if (next_ >= events_.size()) return std::nullopt;
    return events_[next_++];
  }
  void Idle(std::optional<std::uint32_t>) override {}
  void EndPass(bool) override {}

 private:
  std::vector<UiEvent> events_;
  std::size_t next_ = 0;
};

// The shift argument carries modifiers such as ssAlt as bit flags, with 0 for none.
UiEvent Key(UiEvent::Type type, int key, unsigned shift = 0) {
  UiEvent e;
  e.type = type;
  e.key = key;
  e.shift = shift;
  return e;
}

UiEvent Typed(char c) {
  UiEvent e;
  e.type = UiEvent::Type::Character;
  e.character = c;
  return e;
}

UiEvent Message(UiEvent::Type type) {
  UiEvent e;
  e.type = type;
  return e;
}

class ScriptRecorderTest : public ::testing::Test {
 protected:
  // Records the events, one a pass, and reads back what was written.
  std::string Record(std::vector<UiEvent> events) {
    ListedEvents window(std::move(events));
    {
      // The recorder lives in a scope of its own, so it is destroyed, and its output complete,
      // before the file is opened for reading.
      ScriptRecorder recorder(window, path, false, "GameExit");
      TMainMenu root;
      recorder.CreateGameWindow(root);
      while (recorder.PollEvent()) recorder.EndPass(true);
    }
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  // A folder of each test's own: CTest runs the tests of this file side by side.
  ScratchFolder folder;
  // Built from folder, which therefore has to be declared first.
  const std::string path = (folder / "recorded.txt").string();
};

TEST_F(ScriptRecorderTest, WritesAScriptThatReplaysWhatThePlayerDid) {
  UiEvent menu = Message(UiEvent::Type::MenuCommand);
  menu.item = "GamePause";
  // Nine events take passes 0 to 8 and six survive. Dropped are the repeated K in pass 2, the
  // release of Enter in pass 5, which the key event of pass 4 already covers, and the unnamed key
  // 200 in pass 7.
  Record({Key(UiEvent::Type::KeyDown, 'K'), Typed('k'), Key(UiEvent::Type::KeyDown, 'K'),  // auto-repeat
          Key(UiEvent::Type::KeyUp, 'K'), Key(UiEvent::Type::KeyDown, VK_RETURN, ssAlt),
          Key(UiEvent::Type::KeyUp, VK_RETURN, ssAlt), menu, Key(UiEvent::Type::KeyDown, 200),  // no name
          Key(UiEvent::Type::KeyDown, VK_LEFT)});
  const auto events = LoadScript(path, kNames);
  // Stops the test here if the count is wrong, because the lines below index into the list.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].kind, Kind::Hold);
  EXPECT_EQ(events[0].key, 'K');
  EXPECT_EQ(events[0].pass, 0);
  EXPECT_EQ(events[1].kind, Kind::Char);
  EXPECT_EQ(events[1].text, "k");
  EXPECT_EQ(events[2].kind, Kind::Release);
  // The dropped repeat still used up pass 2, so the release stays at pass 3 and the key is held as
  // long in the replay as it was by the player.
  EXPECT_EQ(events[2].pass, 3);
  EXPECT_EQ(events[3].kind, Kind::Key);
  EXPECT_EQ(events[3].shift, unsigned(ssAlt));
  EXPECT_EQ(events[4].kind, Kind::Menu);
  EXPECT_EQ(events[5].key, VK_LEFT);
  EXPECT_EQ(events[5].pass, 8);
}

TEST_F(ScriptRecorderTest, AutoRepeatCountsForKeysThatActOnEveryKeyDown) {
  // Held F4 and Esc toggle the display on every repeat, Alt+Enter too; a
  // held fire key's repeats change nothing.
  Record({Key(UiEvent::Type::KeyDown, VK_F4), Key(UiEvent::Type::KeyDown, VK_F4), Key(UiEvent::Type::KeyUp, VK_F4),
          Key(UiEvent::Type::KeyDown, VK_RETURN, ssAlt), Key(UiEvent::Type::KeyDown, VK_RETURN, ssAlt),
          Key(UiEvent::Type::KeyDown, 'Z'), Key(UiEvent::Type::KeyDown, 'Z'), Key(UiEvent::Type::KeyDown, VK_ESCAPE),
          Key(UiEvent::Type::KeyDown, VK_ESCAPE)});
  const auto events = LoadScript(path, kNames);
  std::vector<std::pair<Kind, int>> seen;
  for (const ScriptEvent& e : events) seen.emplace_back(e.kind, e.pass);
  EXPECT_EQ(seen, (std::vector<std::pair<Kind, int>>{{Kind::Hold, 0},
                                                     {Kind::Repeat, 1},
                                                     {Kind::Release, 2},
                                                     {Kind::Key, 3},
                                                     {Kind::Repeat, 4},
                                                     {Kind::Hold, 5},
                                                     {Kind::Hold, 7},
                                                     {Kind::Repeat, 8}}));
  // The repeat of Alt+Enter has to carry Alt as well, or the replay would repeat a plain Enter.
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
    // Either form will do, a character written out or one given by its code, as long as the text
    // joined from all the events matches.
    EXPECT_TRUE(e.kind == Kind::Char || e.kind == Kind::CharCode);
    replayed += e.text;
  }
  EXPECT_EQ(replayed, typed);
}

TEST_F(ScriptRecorderTest, ClosingTheWindowOrEndingTheSessionIsTheMenusExit) {
  // Neither message names a menu item; GameExit comes from the recorder's last constructor
  // argument.
  Record({Message(UiEvent::Type::CloseGameWindow), Message(UiEvent::Type::Quit)});
  const auto events = LoadScript(path, kNames);
  ASSERT_EQ(events.size(), 2u);
  for (const ScriptEvent& e : events) {
    EXPECT_EQ(e.kind, Kind::Menu);
    EXPECT_EQ(e.text, "GameExit");
  }
}

TEST_F(ScriptRecorderTest, WritesEachFramesDigestAndTheEnd) {
  // Passes 0 and 1 run frames, 2 none (paused), 3 a frame; then the end.
  ListedEvents window({});
  {
    ScriptRecorder recorder(window, path, true, "GameExit");
    TMainMenu root;
    recorder.CreateGameWindow(root);
    // A digest belongs to the pass in progress, so CheckFrame comes before the EndPass that closes
    // it.
    recorder.CheckFrame(0xA1, "scene=1 level=0 score=0 lives=2");
    recorder.EndPass(true);
    recorder.CheckFrame(0xA1, "scene=1 level=0 score=0 lives=2");
    recorder.EndPass(true);
    // No digest was given for pass 2, so the map below has no entry for it.
    recorder.EndPass(false);
    recorder.CheckFrame(0xB2, "scene=2 level=1 score=0 lives=2");
    recorder.EndPass(true);
    // Four passes have ended, so the end is recorded at pass 4, with the state given to the last
    // CheckFrame.
    recorder.Finish();
  }
  const ReplayChecks checks = LoadReplayChecks(path);
  EXPECT_TRUE(checks.windowed);
  EXPECT_EQ(checks.frames, (std::map<int, std::uint32_t>{{0, 0xA1}, {1, 0xA1}, {3, 0xB2}}));
  EXPECT_EQ(checks.lastPass, 3);
  EXPECT_EQ(checks.endPass, 4);
  EXPECT_EQ(checks.endState, "scene=2 level=1 score=0 lives=2");
  EXPECT_TRUE(LoadScript(path, kNames).empty()) << "the checks are comments to the script reader";
}

}  // namespace
