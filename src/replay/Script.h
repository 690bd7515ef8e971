#pragma once
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/FileText.h"
#include "platform/InputDevices.h"
#include "platform/UiEvent.h"

// One line of an input script: what happens at the start of a pass.
struct ScriptEvent {
  enum class Kind {
    Hold, Release, Type, Char, CharCode, Key, Repeat, Menu, Click, Deactivate, Activate, Mouse, Pad, DialogValue,
    DialogClose
  };
  int pass = 0;  // loading timer steps for the clicks, game passes for the rest
  Kind kind = Kind::Key;
  int key = 0;           // virtual-key code (Hold, Release, Key, Repeat)
  unsigned shift = 0;    // modifiers (Hold, Key, Repeat)
  std::string text;      // Type, Char, CharCode: the characters; Menu, Click: the item's or control's name;
                         // DialogValue: the line's name
  std::string value;     // DialogValue: what the line shows, as the game spells it
  bool accepted = false; // DialogClose: OK closed the dialog, not Cancel
  MouseReading mouse;    // Mouse: what the game reads from the mouse next
  JoystickReading pad;   // Pad: what the game reads from the pad next
  int line = 0;
};

// What it says is shown printable (files/FileText.h), file names and quoted
// lines alike, whatever bytes they hold.
class ScriptError : public std::runtime_error {
 public:
  explicit ScriptError(const std::string& what) : std::runtime_error(Printable(what)) {}
};

// The error of one line of a script or recording, named by its file and
// line. What it quotes from the line is shown printable and cut short: a
// line may be megabytes of one word, and a message is read by a person.
ScriptError ScriptLineError(const std::string& fileName, int lineNumber, std::string_view why);

// What the game calls the things a script may name: its menu items, by
// their designer names, the loading screen's controls, each by the word a
// script uses for it and the control's own name, and the lines of its
// dialogs, each by its name with the game's judgement of a value (empty for
// one it takes, else why not). The game gives them; this layer knows none.
struct ScriptNames {
  using ValueCheck = std::function<std::string(const std::string& value)>;
  std::vector<std::string> menuItems;
  std::vector<std::pair<std::string, std::string>> controls;
  std::vector<std::pair<std::string, ValueCheck>> dialogLines;
};

// Reads a whole script; a malformed line raises ScriptError naming the
// file, the line and what is wrong, before anything runs. The verbs are
// those of platform/ScriptVerbs.h.
std::vector<ScriptEvent> ParseScript(const std::string& text, const std::string& fileName, const ScriptNames& names);
std::vector<ScriptEvent> LoadScript(const std::string& path, const ScriptNames& names);
// The most a script or recording file may hold. A recording takes about
// eleven bytes a pass (the whole game, 9848 passes, is 109 KB), 2.4 MB an
// hour; a game steered with the mouse adds a line of some twenty bytes a
// pass at most, 7 MB an hour. 32 MiB is over four hours of recorded play
// even so, more than anyone records at once; a larger file is damage or
// not a recording, and reading it would only hold the memory and the page.
inline constexpr std::size_t kLargestScript = std::size_t(32) << 20;
// A script file's whole text, held once; ScriptError "FILE: cannot be read:
// reason" for a file that is missing, not a regular file or over the limit.
std::string ReadScriptText(const std::string& path);

