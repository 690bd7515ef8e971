/*
 * Parses scripts, where a line holds a pass number, an event name and its arguments, and checks
 * the events or the error that results. Key names and the characters that key presses type are
 * tested on their own, as tables of inputs and answers. The last part goes the other way: a
 * recorder turns listed window events into a script file, which is then loaded and compared. There
 * an event's pass number is its place in the list, because a pass is ended after each poll.
 */
#include <gtest/gtest.h>

#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"
#include "platform/Script.h"

namespace {

using Kind = ScriptEvent::Kind;

TEST(ScriptTest, ReadsEveryKindOfLine) {
  const auto events = ParseScript(
      "# warm-up\n"
      "\n"
      "0 hold Up   # steer\n"
      "3 release Up\n"
      "4 type kux\n"
      "5 key Enter alt\n"
      "6 menu GamePause\n"
      "7 click loading-cancel\n"
      "8 deactivate\n"
      "9 activate\n"
      "10 key F4\n"
      "11 hold Num8\n",
      "s.txt");
  // Twelve lines give ten events: the comment and the empty line produce none.
  ASSERT_EQ(events.size(), 10u);
  EXPECT_EQ(events[0].kind, Kind::Hold);
  EXPECT_EQ(events[0].key, VK_UP);
  EXPECT_EQ(events[0].line, 3);
  EXPECT_EQ(events[1].kind, Kind::Release);
  EXPECT_EQ(events[2].kind, Kind::Type);
  EXPECT_EQ(events[2].text, "kux");
  EXPECT_EQ(events[3].kind, Kind::Key);
  EXPECT_EQ(events[3].key, VK_RETURN);
  EXPECT_EQ(events[3].shift, unsigned(ssAlt));
  EXPECT_EQ(events[4].text, "GamePause");
  EXPECT_EQ(events[5].kind, Kind::ClickLoadingCancel);
  EXPECT_EQ(events[6].kind, Kind::Deactivate);
  EXPECT_EQ(events[7].kind, Kind::Activate);
  EXPECT_EQ(events[8].key, VK_F4);
  // Num8 is the numpad key, VK_NUMPAD0 + 8 = 96 + 8 = 104, not the digit 8 of the main row.
  EXPECT_EQ(events[9].key, 104);
  EXPECT_EQ(events[9].pass, 11);
}

struct BadLine {
  const char* text;
  const char* reason;
};
class MalformedScriptTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScriptTest, NamesFileLineAndReason) {
  const BadLine& c = GetParam();
  try {
    ParseScript(std::string("0 hold A\n") + c.text + "\n", "play.txt");
    // Reached only if the parser throws nothing; a line accepted by mistake must not pass in
    // silence.
    FAIL() << "accepted: " << c.text;
  } catch (const ScriptError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("play.txt:2: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

// A missing key is reported like an unknown one, and a negative pass like one that is no number.
// Modifiers are refused for hold, since only key takes them. Words left over after a complete
// event are errors too.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedScriptTest,
                         ::testing::Values(BadLine{"x hold A", "pass number"}, BadLine{"-1 hold A", "pass number"},
                                           BadLine{"1 jump", "unknown event"}, BadLine{"1 hold Banana", "unknown key"},
                                           BadLine{"1 hold", "unknown key"}, BadLine{"1 key Esc meta", "modifier"},
                                           BadLine{"1 hold A alt", "modifiers go with 'key'"},
                                           BadLine{"1 menu Quit", "unknown menu item"},
                                           BadLine{"1 click ok", "unknown control"}, BadLine{"1 type", "needs"},
                                           BadLine{"1 type a~b", "cannot type"},
                                           BadLine{"1 activate now", "unexpected"},
                                           BadLine{"1 menu GameExit twice", "unexpected"}));

TEST(ScriptTest, KeyNames) {
  // Letters map to their upper-case code whatever the case of the name.
  EXPECT_EQ(KeyCodeOf("a"), 'A');
  EXPECT_EQ(KeyCodeOf("7"), '7');
  EXPECT_EQ(KeyCodeOf("F1"), VK_F1);
  EXPECT_EQ(KeyCodeOf("F12"), VK_F12);
  // 0 means that there is no such key name; the function keys end at F12.
  EXPECT_EQ(KeyCodeOf("F13"), 0);
  EXPECT_EQ(KeyCodeOf("Num0"), VK_NUMPAD0);
  EXPECT_EQ(KeyCodeOf("Esc"), VK_ESCAPE);
  EXPECT_EQ(KeyCodeOfCharacter(' '), VK_SPACE);
}

TEST(ScriptTest, CharacterTypedByAWholeKeyPress) {
  struct Case {
    int key;
    unsigned shift;
    char typed;
  };
  // An answer of 0 means the press types nothing. Letters follow Shift, but Shift+7 gives 0, as do
  // Alt+Enter, Ctrl+X, the arrows, F4 and the numpad digits. Esc and Enter do type, giving the
  // control codes 27 and 13.
  const Case cases[] = {{'K', 0, 'k'},         {'K', ssShift, 'K'},  {'7', 0, '7'},        {'7', ssShift, 0},
                        {VK_ESCAPE, 0, 27},    {VK_RETURN, 0, 13},   {VK_RETURN, ssAlt, 0}, {'X', ssCtrl, 0},
                        {VK_F4, 0, 0},         {VK_UP, 0, 0},        {VK_NUMPAD0 + 3, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(CharacterOfKey(c.key, c.shift), c.typed) << c.key << " " << c.shift;
}

}  // namespace

#include "platform/ScriptRecorder.h"

namespace {

// A window system that hands out a fixed list of events, one per pass.
class ListedEvents : public UiHost {
 public:
  // Takes the list by value and moves it in, so the caller's events are not tied to this object.
  explicit ListedEvents(std::vector<UiEvent> events) : events_(std::move(events)) {}
  void ShowLoadingWindow(const Surface8&, const PaletteTable&) override {}
  void CloseLoadingWindow() override {}
  void CreateGameWindow(TMainMenu&) override {}
  void SetCaption(std::string_view) override {}
  void SetBorderless(bool) override {}
  WindowPlacement Placement() override { return {}; }
  void SetPlacement(const WindowPlacement&) override {}
  void ShowMessage(std::string_view, std::string_view) override {}
  bool OpenUrl(const std::string&) override { return true; }
  std::optional<UiEvent> PollEvent() override {
    // Once the list is used up, further polls keep returning nothing and next_ stays where it is.
    if (next_ >= events_.size()) return std::nullopt;
    return events_[next_++];
  }
  void Idle(std::optional<std::uint32_t>) override {}
  void EndPass(bool) override {}

 private:
  std::vector<UiEvent> events_;
  std::size_t next_ = 0;
};

// The remaining fields keep their defaults, so a test sets only what its event needs.
UiEvent Key(UiEvent::Type type, int key, unsigned shift = 0) {
  UiEvent e;
  e.type = type;
  e.key = key;
  e.shift = shift;
  return e;
}

TEST(ScriptRecorderTest, WritesAScriptThatReplaysWhatThePlayerDid) {
  UiEvent typed;
  typed.type = UiEvent::Type::Character;
  typed.character = 'k';
  UiEvent menu;
  menu.type = UiEvent::Type::MenuCommand;
  menu.item = "GamePause";
  // A key code without a script name, so the recorder has nothing to write for it; the event still
  // takes up pass 7.
  UiEvent unnamed = Key(UiEvent::Type::KeyDown, 200);
  ListedEvents window({Key(UiEvent::Type::KeyDown, 'K'), typed, Key(UiEvent::Type::KeyDown, 'K'),  // auto-repeat
                       Key(UiEvent::Type::KeyUp, 'K'), Key(UiEvent::Type::KeyDown, VK_RETURN, ssAlt),
                       Key(UiEvent::Type::KeyUp, VK_RETURN, ssAlt), menu, unnamed,
                       Key(UiEvent::Type::KeyDown, VK_LEFT)});
  const std::string path = ::testing::TempDir() + "/recorded.txt";
  {
    // The inner scope destroys the recorder before the file is loaded, so that everything it wrote
    // is there to be read.
    ScriptRecorder recorder(window, path);
    TMainMenu root;
    recorder.CreateGameWindow(root);
    while (recorder.PollEvent()) recorder.EndPass(true);
  }
  const auto events = LoadScript(path);
  // Of nine events, the second K, the release of Enter and the unnamed key leave no line: 9 - 3 =
  // 6.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].kind, Kind::Hold);
  EXPECT_EQ(events[0].key, 'K');
  EXPECT_EQ(events[0].pass, 0);
  EXPECT_EQ(events[1].kind, Kind::Char);
  EXPECT_EQ(events[1].text, "k");
  EXPECT_EQ(events[2].kind, Kind::Release);
  // The K went down in pass 0 and up in pass 3; the repeat in between was dropped without shifting
  // the passes after it.
  EXPECT_EQ(events[2].pass, 3);
  EXPECT_EQ(events[3].kind, Kind::Key);
  EXPECT_EQ(events[3].shift, unsigned(ssAlt));
  EXPECT_EQ(events[4].kind, Kind::Menu);
  EXPECT_EQ(events[5].key, VK_LEFT);
  // The last event keeps its place in the list, 8, although only five events were written before
  // it.
  EXPECT_EQ(events[5].pass, 8);
}

}  // namespace
