/*
 * Pins down the script language from both ends: ParseScript turns text into ScriptEvents, or
 * throws a ScriptError giving file, line and reason, and ExpandScriptEvent turns an event into
 * window messages in a queue and key states in a ScriptedInput. The parser learns menu items,
 * controls and dialog lines from the ScriptNames handed to it, so kNames decides which are
 * accepted here. Error texts are compared closely, down to how unreadable bytes are escaped and
 * where a long word is cut. The last tests check key names against key codes and what a whole key
 * press types.
 */
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <tuple>
#include <vector>

#include "fixtures/CaseName.h"
#include "fixtures/TypedCharacterCases.h"
#include "platform/KeyNames.h"
#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"
#include "replay/Script.h"
#include "replay/ScriptExpansion.h"
#include "replay/ScriptedInput.h"

namespace {

using Kind = ScriptEvent::Kind;

// The names a game would give: its menu items, loading-screen controls and
// dialog lines, one that takes two words and one that takes any value.
const ScriptNames kNames{{"GamePause", "GameExit"},
                         {{"loading-cancel", "SpeedButton1"}},
                         {{"Language",
                           [](const std::string& value) {
                             // The text returned for another value ends the parser's message: 'de'
                             // gives "'dialog-value Language de': takes tr or en, not 'de'".
                             return value == "tr" || value == "en" ? "" : "takes tr or en, not '" + value + "'";
                           }},
                          {"Fire", [](const std::string&) { return std::string(); }}}};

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
      "11 hold Num8\n"
      "12 repeat Enter alt\n"
      "13 char-code 254\n"
      "14 hold F2 shift ctrl\n"
      "15 mouse -3 12 5\n"
      "16 pad -32768 32767 0 4294967295\n"
      "17 dialog-value Language en\n"
      "17 dialog-value Fire X Space  \n"
      "17 dialog cancel\n"
      "18 dialog ok\n",
      "s.txt", kNames);
  ASSERT_EQ(events.size(), 19u);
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
  EXPECT_EQ(events[5].kind, Kind::Click);
  EXPECT_EQ(events[5].text, "SpeedButton1") << "the control's own name, as the game gave it";
  EXPECT_EQ(events[6].kind, Kind::Deactivate);
  EXPECT_EQ(events[7].kind, Kind::Activate);
  EXPECT_EQ(events[8].key, VK_F4);
  // Num8 is VK_NUMPAD0 plus 8, 96 + 8 = 104, and not the digit key '8'.
  EXPECT_EQ(events[9].key, 104);
  EXPECT_EQ(events[9].pass, 11);
  EXPECT_EQ(events[10].kind, Kind::Repeat);
  EXPECT_EQ(events[10].key, VK_RETURN);
  EXPECT_EQ(events[10].shift, unsigned(ssAlt));
  EXPECT_EQ(events[11].kind, Kind::CharCode);
  EXPECT_EQ(events[11].text, "\xFE");  // ş in code page 1254
  EXPECT_EQ(events[12].kind, Kind::Hold);
  EXPECT_EQ(events[12].shift, unsigned(ssShift | ssCtrl)) << "a key held with its modifiers, as recorded";
  EXPECT_EQ(events[13].kind, Kind::Mouse);
  EXPECT_EQ(events[13].mouse.dx, -3);
  EXPECT_EQ(events[13].mouse.dy, 12);
  EXPECT_EQ(events[13].mouse.buttons, 5u);
  EXPECT_EQ(events[14].kind, Kind::Pad);
  EXPECT_TRUE(events[14].pad.connected);
  // The axes are tried at both limits of a signed 16-bit number, and the buttons below with all 32
  // bits set, a value that would overflow a signed 32-bit int.
  EXPECT_EQ(std::tie(events[14].pad.x, events[14].pad.y, events[14].pad.z), std::make_tuple(-32768, 32767, 0));
  EXPECT_EQ(events[14].pad.buttons, 0xFFFFFFFFu);
  EXPECT_EQ(events[15].kind, Kind::DialogValue);
  EXPECT_EQ(std::tie(events[15].text, events[15].value), std::make_tuple("Language", "en"));
  // Fire takes two words, so the space inside the value is kept, while the two at the end of the
  // line are dropped.
  EXPECT_EQ(events[16].value, "X Space") << "the rest of the line, as a #choice line holds it";
  EXPECT_EQ(events[17].kind, Kind::DialogClose);
  EXPECT_FALSE(events[17].accepted);
  EXPECT_TRUE(events[18].accepted) << "a dialog closed with no line set";
}

// A message never carries a raw control byte: none may reach a terminal.
TEST(ScriptTest, MalformedLineShowsItsControlBytesEscaped) {
  try {
    // ESC ]0; up to BEL is the sequence that sets a terminal's title, so a message quoting this
    // word raw would act on the terminal that prints it.
    ParseScript("0 menu \x1b]0;owned\x07\n", "play.txt", kNames);
    FAIL() << "accepted";
  } catch (const ScriptError& error) {
    EXPECT_STREQ(error.what(), "play.txt:1: unknown menu item '\\x1b]0;owned\\x07'");
  }
}

// Bytes that are not UTF-8, C1 controls and a NUL are escaped as the C0
// controls are; the reason after them is kept whole.
TEST(ScriptTest, MalformedLineShowsBytesThatAreNoTextEscaped) {
  // The first line is given its length, 11, because a string built from the bare literal would end
  // at the NUL. After it come bytes that UTF-8 never uses, a lead byte with nothing to follow it,
  // an encoded surrogate, and U+009B, which is well-formed but a control; the last case, ü, shows
  // that ordinary text is left as it is. The literal is split after \x9b because the 2 would
  // otherwise be read as part of the escape.
  const struct {
    std::string line;
    const char* message;
  } cases[] = {{std::string("0 menu A\0B\n", 11), "play.txt:1: unknown menu item 'A\\x00B'"},
               {"0 menu \xff\xfe\n", "play.txt:1: unknown menu item '\\xff\\xfe'"},
               {"0 menu \xc3\n", "play.txt:1: unknown menu item '\\xc3'"},
               {"0 menu \xed\xa0\x80\n", "play.txt:1: unknown menu item '\\xed\\xa0\\x80'"},
               {"0 menu \xc2\x9b""2J\n", "play.txt:1: unknown menu item '\\xc2\\x9b2J'"},
               {"0 menu \xc3\xbc\n", "play.txt:1: unknown menu item '\xc3\xbc'"}};
  for (const auto& c : cases) {
    try {
      ParseScript(c.line, "play.txt", kNames);
      ADD_FAILURE() << "accepted " << c.message;
    } catch (const ScriptError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
}

// However an editor ends its lines, and with or without a byte-order mark,
// a script reads the same and names the same lines.
TEST(ScriptTest, LineEndsOfEverySystemAndAByteOrderMarkAreRead) {
  for (const char* text : {"0 hold A\n\n2 release A\n3 menu Quit\n", "0 hold A\r\n\r\n2 release A\r\n3 menu Quit",
                           "0 hold A\r\r2 release A\r3 menu Quit\r", "\xEF\xBB\xBF""0 hold A\n\n2 release A\r\n3 menu Quit"}) {
    try {
      ParseScript(text, "play.txt", kNames);
      ADD_FAILURE() << "accepted " << text;
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), "play.txt:4: unknown menu item 'Quit'");
    }
    const auto events = ParseScript(std::string(text).substr(0, std::string(text).find("3 menu")), "play.txt", kNames);
    ASSERT_EQ(events.size(), 2u) << text;
    EXPECT_EQ(events[1].line, 3);
    EXPECT_EQ(events[1].kind, Kind::Release);
  }
}

struct BadLine {
  const char* text;
  const char* reason;
};
class MalformedScriptTest : public ::testing::TestWithParam<BadLine> {};

TEST_P(MalformedScriptTest, NamesFileLineAndReason) {
  const BadLine& c = GetParam();
  try {
    ParseScript(std::string("0 hold A\n") + c.text + "\n", "play.txt", kNames);
    FAIL() << "accepted: " << c.text;
  } catch (const ScriptError& error) {
    const std::string message = error.what();
    EXPECT_EQ(message.rfind("play.txt:2: ", 0), 0u) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

// Numbers are tried one step outside their range: 256 for a byte, 8 for the mouse buttons, 32768
// and -32769 for an axis, and 4294967296, which is 2^32, for the pad's buttons. A missing number
// is quoted as ''. F99999999999 is too large for a 32-bit int, so its digits cannot be converted
// unchecked. F012 and +4 show that other spellings of a valid number are refused.
INSTANTIATE_TEST_SUITE_P(Cases, MalformedScriptTest,
                         ::testing::Values(BadLine{"x hold A", "pass number"}, BadLine{"-1 hold A", "pass number"},
                                           BadLine{"1 jump", "unknown event"}, BadLine{"1 hold Banana", "unknown key"},
                                           BadLine{"1 hold", "unknown key"}, BadLine{"1 key Esc meta", "modifier"},
                                           BadLine{"1 release A alt", "released without modifiers"},
                                           BadLine{"1 hold F99999999999", "unknown key 'F99999999999'"},
                                           BadLine{"1 key F012", "unknown key"},
                                           BadLine{"1 hold \x01\x1b[2J", "unknown key '\\x01\\x1b[2J'"},
                                           BadLine{"1 type a\x7f", "cannot type '\\x7f'"},
                                           BadLine{"1 menu Quit", "unknown menu item"},
                                           BadLine{"1 click ok", "unknown control"}, BadLine{"1 type", "needs"},
                                           BadLine{"1 type a~b", "cannot type"},
                                           BadLine{"1 activate now", "unexpected"},
                                           BadLine{"1 char-code", "character code"},
                                           BadLine{"1 char-code 256", "character code"},
                                           BadLine{"1 char-code x", "character code"},
                                           BadLine{"1 char-code 32 33", "unexpected"},
                                           BadLine{"1 repeat Banana", "unknown key"},
                                           BadLine{"1 menu GameExit twice", "unexpected"},
                                           BadLine{"1 mouse", "the motion across"},
                                           BadLine{"1 mouse 4 2", "the buttons from 0 to 7, not ''"},
                                           BadLine{"1 mouse 4 x 0", "the motion down"},
                                           BadLine{"1 mouse 4 2 8", "the buttons"},
                                           BadLine{"1 mouse 100001 0 0", "from -100000 to 100000"},
                                           BadLine{"1 mouse +4 0 0", "the motion across"},
                                           BadLine{"1 mouse 4 0 0 0", "unexpected"},
                                           BadLine{"1 pad", "'pad' takes the axis across"},
                                           BadLine{"1 pad 0 0 0", "the buttons from 0 to 4294967295, not ''"},
                                           BadLine{"1 pad 32768 0 0 0", "from -32768 to 32767, not '32768'"},
                                           BadLine{"1 pad 0 -32769 0 0", "the axis down"},
                                           BadLine{"1 pad 0 0 z 0", "the third axis"},
                                           BadLine{"1 pad 0 0 0 4294967296", "the buttons"},
                                           BadLine{"1 pad 0 0 0 0 0", "unexpected"},
                                           BadLine{"1 dialog-value", "needs a line's name and its value"},
                                           BadLine{"1 dialog-value Scale 2", "unknown dialog line 'Scale'"},
                                           BadLine{"1 dialog-value Language", "'dialog-value Language' needs a value"},
                                           BadLine{"1 dialog-value Language de",
                                                   "'dialog-value Language de': takes tr or en, not 'de'"},
                                           BadLine{"1 dialog-value Language en",
                                                   "'dialog-value' with no 'dialog ok' or 'dialog cancel' after it at "
                                                   "pass 1"},
                                           BadLine{"1 dialog-value Language en\n2 dialog ok", "at pass 1"},
                                           BadLine{"1 dialog-value Language en\n2 dialog-value Fire Z", "at pass 1"},
                                           BadLine{"1 dialog", "'dialog' takes ok or cancel, not ''"},
                                           BadLine{"1 dialog yes", "takes ok or cancel, not 'yes'"},
                                           BadLine{"1 dialog ok now", "unexpected"}));

// A line of one endless word is quoted only in part, so the message stays
// a message, and the cut never splits a character.
TEST(MalformedScriptTest, QuotesAnEndlessWordOnlyInPart) {
  const auto repeated = [](const char* text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  };
  // The reason is cut at 200 bytes, of which "unknown key '" takes 13. With 186 B that makes 199,
  // so the two bytes of ü would reach 201 and are dropped; with 185 they end at exactly 200 and
  // stay. \x01 is shown as four bytes: after 185 B, 198 + 4 is too long, while 183 B give 196 + 4
  // = 200.
  const struct {
    std::string word;
    const char* ending;
  } cases[] = {{repeated("B", 1'000'000), "B…"},
               // "unknown key '" and 186 B put a two-byte character across the cut.
               {repeated("B", 186) + repeated("ü", 1000), "B…"},
               {repeated("B", 185) + repeated("ü", 1000), "Bü…"},
               // An escaped byte across the cut is left out whole.
               {repeated("B", 185) + repeated("\x01", 1000), "B…"},
               {repeated("B", 183) + repeated("\x01", 1000), "B\\x01…"}};
  for (const auto& c : cases) {
    try {
      ParseScript("1 hold " + c.word + "\n", "play.txt", kNames);
      FAIL() << "accepted a word of " << c.word.size() << " bytes";
    } catch (const ScriptError& error) {
      const std::string message = error.what();
      EXPECT_EQ(message.rfind("play.txt:1: unknown key 'BBB", 0), 0u) << message.substr(0, 80);
      EXPECT_LT(message.size(), 300u);
      EXPECT_TRUE(message.ends_with(c.ending)) << message.substr(message.size() - 20);
    }
  }
}

TEST(ScriptTest, KeyNames) {
  // A lower-case letter gives the capital's code, since a letter key has one virtual-key code
  // whatever the case typed.
  EXPECT_EQ(KeyCodeOf("a"), 'A');
  EXPECT_EQ(KeyCodeOf("7"), '7');
  EXPECT_EQ(KeyCodeOf("F1"), VK_F1);
  EXPECT_EQ(KeyCodeOf("F12"), VK_F12);
  EXPECT_EQ(KeyCodeOf("F13"), 0);
  EXPECT_EQ(KeyCodeOf("Num0"), VK_NUMPAD0);
  EXPECT_EQ(KeyCodeOf("Esc"), VK_ESCAPE);
  EXPECT_EQ(KeyCodeOf("Tab"), VK_TAB);
  EXPECT_EQ(KeyCodeOf("Backspace"), VK_BACK);
  // A name made for a key has to read back as that key. The casts are needed because the braced
  // list must have a single element type, and 'K' alone is a char.
  for (const int key : {int(VK_TAB), int(VK_BACK), int(VK_RETURN), int('K'), VK_NUMPAD0 + 4}) EXPECT_EQ(KeyCodeOf(KeyNameOf(key)), key) << key;
  EXPECT_EQ(KeyCodeOfCharacter(' '), VK_SPACE);
}

class ScriptTypingTest : public testing::TestWithParam<TypedCharacterCase> {};

// A script's whole key press types on a US keyboard what the same press
// types in a window.
TEST_P(ScriptTypingTest, AWholeKeyPressTypesWhatTheRuleTypes) {
  const TypedCharacterCase& c = GetParam();
  ScriptEvent press;
  press.kind = Kind::Key;
  press.key = c.virtualKey;
  press.shift = c.shift;
  ScriptedInput keys;
  std::deque<UiEvent> queue;
  ExpandScriptEvent(press, keys, queue);
  std::vector<UiEvent::Type> types;
  std::optional<char> typed;
  for (const UiEvent& event : queue) {
    types.push_back(event.type);
    if (event.type == UiEvent::Type::Character) typed = event.character;
  }
  using enum UiEvent::Type;
  // The character must come between the key-down and the key-up. Comparing the full list also
  // catches a second character, of which typed would keep only the last.
  const std::vector<UiEvent::Type> pressed =
      c.typed ? std::vector{KeyDown, Character, KeyUp} : std::vector{KeyDown, KeyUp};
  EXPECT_EQ(types, pressed);
  EXPECT_EQ(typed, c.typed);
}

// Cases not marked for a US keyboard are left out, as a script's key press types by that layout
// and need not match them.
std::vector<TypedCharacterCase> OnAUsKeyboard() {
  std::vector<TypedCharacterCase> cases;
  for (const TypedCharacterCase& c : kTypedCharacterCases)
    if (c.usKeyboard) cases.push_back(c);
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptTypingTest, testing::ValuesIn(OnAUsKeyboard()), CaseName{});

}  // namespace
