/*
 * Turns the text of a script into a list of events in the order of its lines, stopping with an
 * error at the first line it cannot take. ParseScript drops what follows a '#', reads the pass and
 * the verb, and lets the verb's kind decide how the rest is read and checked against the names the
 * game gives. Nearly every line stands alone; only a dialog's ending spans several, and the pass
 * and line it began at are carried along until it closes. Pass numbers are otherwise not compared
 * with each other.
 */
#include "replay/Script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "files/FileText.h"
#include "files/TextLines.h"
#include "platform/KeyNames.h"
#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"
#include "replay/ScriptVerbs.h"

namespace {

std::string Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  // A string of nothing but blanks has to leave here, as substr would throw on npos.
  if (first == std::string_view::npos) return "";
  return std::string(s.substr(first, s.find_last_not_of(" \t") - first + 1));
}

// The lines that may hold an event: those that are not blank or a comment.
// The events are made room for at once, so the list is never copied as it grows.
std::size_t EventLines(std::string_view text) {
  std::size_t count = 0;
  TextLines lines(text);
  for (std::string_view line; lines.Next(line);) {
    const auto first = line.find_first_not_of(" \t");
    // This is the same test by which ParseScript skips a line, so for a script that parses the
    // count is exactly the number of events.
    if (first != std::string_view::npos && line[first] != '#') ++count;
  }
  return count;
}

}  // namespace

ScriptError ScriptLineError(const std::string& fileName, int lineNumber, std::string_view why) {
  constexpr std::size_t kLongestShown = 200;
  // Escaping comes before cutting, so the limit holds for what is shown and not for the raw bytes,
  // which may grow when escaped.
  const std::string shown = Printable(why);
  std::size_t cut = std::min(shown.size(), kLongestShown);
  // Never halfway through a UTF-8 character or an escaped byte.
  while (cut > 0 && cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) --cut;
  // An escape is four characters long. With the cut at 200, one that starts at 198 would end at
  // 202, so the cut moves back to 198; one at 196 ends at 200 and stays whole.
  if (const auto escape = shown.rfind("\\x", cut); cut < shown.size() && escape != std::string::npos && escape + 4 > cut)
    cut = escape;
  const char* more = cut < shown.size() ? "…" : "";
  return ScriptError(fileName + ":" + std::to_string(lineNumber) + ": " + shown.substr(0, cut) + more);
}

std::vector<ScriptEvent> ParseScript(const std::string& text, const std::string& fileName, const ScriptNames& names) {
  std::vector<ScriptEvent> events;
  events.reserve(EventLines(text));
  TextLines lines(text);
  int lineNumber = 0;
  // The pass and first value line of a dialog whose ending is still being
  // read (no line: none is): its values and its closing are one ending, at
  // one pass.
  int openPass = 0, openLine = 0;
  // Names the line the dialog's values began on, not the one being read, which may be far below or
  // past the end of the file.
  auto unclosed = [&] {
    throw ScriptLineError(fileName, openLine,
                          "'dialog-value' with no 'dialog ok' or 'dialog cancel' after it at pass " +
                              std::to_string(openPass));
  };
  for (std::string_view raw; lines.Next(raw);) {
    ++lineNumber;
    // The cut comes before the verb is known, so a '#' cannot be part of typed text or of a
    // dialog's value; 'char-code' with 35 delivers one.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) {
      throw ScriptLineError(fileName, lineNumber, why);
    };
    std::istringstream words(line);
    std::string frame, verb;
    words >> frame >> verb;
    if (frame.empty() || frame.find_first_not_of("0123456789") != std::string::npos || frame.size() > 9)
      fail("expected a pass number, found " + Quoted(frame));
    ScriptEvent event;
    // At most nine digits got through, so the number is no more than 999999999 and stoi cannot
    // overflow an int.
    event.pass = std::stoi(frame);
    event.line = lineNumber;
    std::string argument;
    // Stays empty when the line ends here; the branches below refuse that where they need an
    // argument.
    words >> argument;
    const ScriptVerb* found = FindScriptVerb(verb);
    if (!found) fail("unknown event " + Quoted(verb));
    using enum ScriptEvent::Kind;
    event.kind = found->kind;
    // A reading's number, in its range and spelled as a number is.
    auto number = [&](const std::string& word, const char* what, long long lowest, long long highest) {
      // A missing word arrives empty and is refused like a malformed one, so callers need not
      // check that their reads succeeded.
      long long value = 0;
      const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
      if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        fail("'" + std::string(ScriptWord(event.kind)) + "' takes " + what + " from " + std::to_string(lowest) +
             " to " + std::to_string(highest) + ", not " + Quoted(word));
      return value;
    };
    // These two groups use up the rest of the line themselves, so the check for extra words at the
    // end leaves them out.
    const bool takesText = event.kind == Type || event.kind == Char;
    const bool takesModifiers = event.kind == Hold || event.kind == Key || event.kind == Repeat;
    if (event.kind == Release || takesModifiers) {
      // "repeat" is a key's auto-repeat: one more key-down message while it
      // is held, for recordings.
      event.key = KeyCodeOf(argument);
      if (event.key == 0) fail("unknown key " + Quoted(argument));
      std::string modifier;
      while (words >> modifier) {
        // A release enters this loop too, so that a modifier on it is refused by name.
        if (!takesModifiers) fail("a key is released without modifiers");
        if (modifier == "alt") event.shift |= ssAlt;
        else if (modifier == "shift") event.shift |= ssShift;
        else if (modifier == "ctrl") event.shift |= ssCtrl;
        else fail("unknown modifier " + Quoted(modifier));
      }
    } else if (takesText) {
      // "type" presses the keys too; "char" delivers only the characters,
      // for recordings that hold and release the keys on lines of their own.
      const auto at = line.find(verb, frame.size()) + verb.size();
      // The text is taken from the line and not from the words, which keeps the blanks inside it:
      // "12 type A  B" types both spaces. The search starts after the pass number, which the
      // trimmed line begins with.
      event.text = Trim(line.substr(at));
      if (event.text.empty()) fail(Quoted(verb) + " needs some text");
      for (char c : event.text)
        if (KeyCodeOfCharacter(c) == 0) fail("cannot type " + Quoted(std::string(1, c)));
    } else if (event.kind == CharCode) {
      // Any typed byte by its code: spaces, punctuation, letters beyond A-Z.
      if (argument.empty() || argument.size() > 3 || argument.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(argument) > 255)
        fail("'char-code' takes a character code from 0 to 255, not " + Quoted(argument));
      // The length is given because code 0 is allowed, and a string made from a bare zero byte
      // would be empty.
      event.text = std::string(1, char(std::stoi(argument)));
    } else if (event.kind == Menu) {
      event.text = argument;
      if (std::find(names.menuItems.begin(), names.menuItems.end(), argument) == names.menuItems.end())
        fail("unknown menu item " + Quoted(argument));
    } else if (event.kind == Click) {
      const auto control = std::find_if(names.controls.begin(), names.controls.end(),
                                        [&](const auto& named) { return named.first == argument; });
      if (control == names.controls.end()) fail("unknown control " + Quoted(argument));
      // The event carries the control's own name; the script's word for it is not kept.
      event.text = control->second;
    } else if (event.kind == Mouse) {
      std::string down, buttons;
      words >> down >> buttons;
      // A reading's motion is what a pointer can travel between two looks.
      constexpr long long kFarthest = 100000;
      event.mouse.dx = int(number(argument, "the motion across", -kFarthest, kFarthest));
      event.mouse.dy = int(number(down, "the motion down", -kFarthest, kFarthest));
      event.mouse.buttons = std::uint32_t(number(buttons, "the buttons", 0, 7));
    } else if (event.kind == Pad) {
      std::string y, z, buttons;
      words >> y >> z >> buttons;
      constexpr long long kLowest = -32768, kHighest = 32767;
      // A line of this kind stands for a pad that is there, even with its axes and buttons all at
      // zero.
      event.pad.connected = true;
      event.pad.x = int(number(argument, "the axis across", kLowest, kHighest));
      event.pad.y = int(number(y, "the axis down", kLowest, kHighest));
      event.pad.z = int(number(z, "the third axis", kLowest, kHighest));
      event.pad.buttons = std::uint32_t(number(buttons, "the buttons", 0, 0xFFFFFFFFLL));
    } else if (event.kind == DialogValue) {
      if (argument.empty()) fail(Quoted(verb) + " needs a line's name and its value");
      const auto named = std::find_if(names.dialogLines.begin(), names.dialogLines.end(),
                                      [&](const auto& dialogLine) { return dialogLine.first == argument; });
      if (named == names.dialogLines.end()) fail("unknown dialog line " + Quoted(argument));
      std::string value;
      // The whole rest of the line is the value, so it may hold blanks inside.
      std::getline(words, value);
      event.text = argument;
      event.value = Trim(value);
      if (event.value.empty()) fail(Quoted(verb + " " + argument) + " needs a value");
      if (const std::string why = named->second(event.value); !why.empty())
        fail(Quoted(verb + " " + argument + " " + event.value) + ": " + why);
      if (openLine && openPass != event.pass) unclosed();
      if (!openLine) {
        openPass = event.pass;
        openLine = lineNumber;
      }
    } else if (event.kind == DialogClose) {
      if (argument != "ok" && argument != "cancel") fail(Quoted(verb) + " takes ok or cancel, not " + Quoted(argument));
      // A closing with no values before it is fine: openLine is then 0 and nothing is compared.
      if (openLine && openPass != event.pass) unclosed();
      event.accepted = argument == "ok";
      openLine = 0;
    } else if (!argument.empty()) {
      // The kinds left over take no argument.
      fail("unexpected " + Quoted(argument));
    }
    std::string extra;
    if (!takesText && !takesModifiers && (words >> extra))
      fail("unexpected " + Quoted(extra));
    events.push_back(std::move(event));
  }
  // A script may not end in the middle of a dialog's ending either.
  if (openLine) unclosed();
  return events;
}

std::string ReadScriptText(const std::string& path) {
  std::string text;
  // ReadFileText gives zero for success; any other result goes to ReadFailure for its wording.
  if (const int error = ReadFileText(path, text, kLargestScript))
    throw ScriptError(path + ": cannot be read: " + ReadFailure(error, "a script or recording", kLargestScript));
  return text;
}

std::vector<ScriptEvent> LoadScript(const std::string& path, const ScriptNames& names) {
  return ParseScript(ReadScriptText(path), path, names);
}
