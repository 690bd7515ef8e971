/*
 * Translates between key names, virtual key codes and characters, and parses script text into a
 * list of events. ParseScript cuts comments, reads a pass number and a verb from each remaining
 * line, and lets the verb's kind decide how the rest is read and checked. The first bad line ends
 * parsing with a ScriptError that gives file and line, so a caller gets a complete list or none.
 * Key arguments go through KeyCodeOf, and text to be typed is checked with KeyCodeOfCharacter.
 */
#include "platform/Script.h"

#include <algorithm>
#include <cstring>
#include <sstream>

#include "platform/FileText.h"
#include "platform/ScriptVerbs.h"
#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"

namespace {

// Keys a script names by a word; letters and digits name themselves.
struct NamedKey {
  const char* name;
  int code;
};
constexpr NamedKey kNamedKeys[] = {{"Space", VK_SPACE}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE}, {"Up", VK_UP},
                                   {"Down", VK_DOWN},   {"Left", VK_LEFT},    {"Right", VK_RIGHT}};

std::string Trim(const std::string& s) {
  // Once one character that is not blank is found, the search from the end must find one too, so
  // the length below is at least 1.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

// Gives 0 for a name it does not know. Single letters match in either case, but the longer names
// must be spelt exactly: "esc" is unknown.
int KeyCodeOf(const std::string& name) {
  if (name.size() == 1) {
    const char c = name[0];
    // The virtual key codes of letters and digits are their ASCII codes, with letters in upper
    // case, so "a" and "A" both give 65.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
  }
  for (const NamedKey& key : kNamedKeys)
    if (name == key.name) return key.code;
  if (name.size() >= 2 && name[0] == 'F') {
    const std::string digits = name.substr(1);
    // At most two digits reach stoi, so it cannot overflow. "F12" gives VK_F1 + 11, while "F0" and
    // "F13" fall through to 0.
    if (digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string::npos) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 12) return VK_F1 + n - 1;
    }
  }
  if (name.size() == 4 && name.rfind("Num", 0) == 0 && name[3] >= '0' && name[3] <= '9') return VK_NUMPAD0 + name[3] - '0';
  return 0;
}

// The reverse of KeyCodeOf: each name given here leads back to the same code there, which lets a
// recorded key be replayed. Keys without a name give an empty string.
std::string KeyNameOf(int virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return std::string(1, char(virtualKey));
  for (const NamedKey& key : kNamedKeys)
    if (virtualKey == key.code) return key.name;
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return "F" + std::to_string(virtualKey - VK_F1 + 1);
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9) return "Num" + std::to_string(virtualKey - VK_NUMPAD0);
  return "";
}

// Gives 0 when the key yields no character here: with Alt or Ctrl down, or for a digit with Shift,
// whose character depends on the keyboard layout.
char CharacterOfKey(int virtualKey, unsigned shift) {
  if (shift & (ssAlt | ssCtrl)) return 0;
  if (virtualKey >= 'A' && virtualKey <= 'Z') return char((shift & ssShift) ? virtualKey : virtualKey - 'A' + 'a');
  if (virtualKey >= '0' && virtualKey <= '9' && !(shift & ssShift)) return char(virtualKey);
  if (virtualKey == VK_SPACE || virtualKey == VK_RETURN || virtualKey == VK_ESCAPE) return char(virtualKey);
  return 0;
}

// Space needs its own case because KeyCodeOf knows it only by the word "Space". Upper and lower
// case give the same key.
int KeyCodeOfCharacter(char c) {
  if (c == ' ') return VK_SPACE;
  return KeyCodeOf(std::string(1, c));
}

std::vector<ScriptEvent> ParseScript(const std::string& text, const std::string& fileName, const ScriptNames& names) {
  std::vector<ScriptEvent> events;
  std::istringstream lines(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(lines, raw)) {
    ++lineNumber;
    // Everything from '#' on is dropped, so the "#frames" and "#end" lines of a recording pass as
    // comments here while ParseReplayChecks reads them from the same text.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    auto fail = [&](const std::string& why) {
      throw ScriptError(fileName + ":" + std::to_string(lineNumber) + ": " + Printable(why));
    };
    std::istringstream words(line);
    std::string frame, verb;
    words >> frame >> verb;
    // Nine digits make at most 999999999, so the stoi below cannot overflow an int.
    if (frame.empty() || frame.find_first_not_of("0123456789") != std::string::npos || frame.size() > 9)
      fail("expected a pass number, found '" + frame + "'");
    ScriptEvent event;
    event.pass = std::stoi(frame);
    event.line = lineNumber;
    std::string argument;
    // Read ahead for every kind. Kinds that take text ignore it and cut their text from the line
    // itself, which keeps the spaces inside.
    words >> argument;
    const ScriptVerb* found = FindScriptVerb(verb);
    if (!found) fail("unknown event '" + verb + "'");
    using enum ScriptEvent::Kind;
    event.kind = found->kind;
    const bool takesText = event.kind == Type || event.kind == Char;
    const bool takesModifiers = event.kind == Hold || event.kind == Key || event.kind == Repeat;
    if (event.kind == Release || takesModifiers) {
      // "repeat" is a key's auto-repeat: one more key-down message while it
      // is held, for recordings.
      event.key = KeyCodeOf(argument);
      if (event.key == 0) fail("unknown key '" + argument + "'");
      std::string modifier;
      while (words >> modifier) {
        if (!takesModifiers) fail("a key is released without modifiers");
        if (modifier == "alt") event.shift |= ssAlt;
        else if (modifier == "shift") event.shift |= ssShift;
        else if (modifier == "ctrl") event.shift |= ssCtrl;
        else fail("unknown modifier '" + modifier + "'");
      }
    } else if (takesText) {
      // "type" presses the keys too; "char" delivers only the characters,
      // for recordings that hold and release the keys on lines of their own.
      const auto at = line.find(verb, frame.size()) + verb.size();
      event.text = Trim(line.substr(at));
      if (event.text.empty()) fail("'" + verb + "' needs some text");
      for (char c : event.text)
        if (KeyCodeOfCharacter(c) == 0) fail(std::string("cannot type '") + c + "'");
    } else if (event.kind == CharCode) {
      // Any typed byte by its code: spaces, punctuation, letters beyond A-Z.
      if (argument.empty() || argument.size() > 3 || argument.find_first_not_of("0123456789") != std::string::npos ||
          std::stoi(argument) > 255)
        fail("'char-code' takes a character code from 0 to 255, not '" + argument + "'");
      // Built with a length, so code 0 gives a text of one zero byte rather than an empty one.
      event.text = std::string(1, char(std::stoi(argument)));
    } else if (event.kind == Menu) {
      event.text = argument;
      if (std::find(names.menuItems.begin(), names.menuItems.end(), argument) == names.menuItems.end())
        fail("unknown menu item '" + argument + "'");
    } else if (event.kind == Click) {
      const auto control = std::find_if(names.controls.begin(), names.controls.end(),
                                        [&](const auto& named) { return named.first == argument; });
      if (control == names.controls.end()) fail("unknown control '" + argument + "'");
      // The event carries the second half of the pair, not the name the script used.
      event.text = control->second;
    } else if (!argument.empty()) {
      fail("unexpected '" + argument + "'");
    }
    std::string extra;
    // Text kinds have taken the whole line and modifier kinds have read to its end; for the others
    // a leftover word is an error.
    if (!takesText && !takesModifiers && (words >> extra))
      fail("unexpected '" + extra + "'");
    events.push_back(std::move(event));
  }
  return events;
}

std::string ReadScriptText(const std::string& path) {
  std::string text;
  // A result other than 0 is an error number, which strerror puts into words.
  if (const int error = ReadFileText(path, text)) throw ScriptError(path + ": cannot be read: " + std::strerror(error));
  return text;
}

std::vector<ScriptEvent> LoadScript(const std::string& path, const ScriptNames& names) {
  return ParseScript(ReadScriptText(path), path, names);
}
