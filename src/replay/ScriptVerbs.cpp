/*
 * A single constant table ties each verb's word to its event kind, argument pattern and meaning,
 * and the functions below all read from it. Lookups scan it from the top by word or by kind, and
 * the help text walks it in row order, so a row added here reaches them all.
 */
#include "replay/ScriptVerbs.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

using enum ScriptEvent::Kind;

// Keep the count equal to the rows: an extra row fails to compile, but a missing one leaves a
// blank entry whose empty word FindScriptVerb("") would match.
constexpr std::array<ScriptVerb, 15> kVerbs{{
    {"hold", Hold, "KEY [alt] [shift] [ctrl]", "a key goes down with modifiers and stays down"},
    {"release", Release, "KEY", "the key goes up"},
    {"key", Key, "KEY [alt] [shift] [ctrl]", "one press with modifiers, typing its character"},
    {"repeat", Repeat, "KEY [alt] [shift] [ctrl]", "one more key-down of a held key (auto-repeat)"},
    {"type", Type, "TEXT", "each character typed: key down, character, key up"},
    {"char", Char, "TEXT", "the characters alone, without their keys"},
    {"char-code", CharCode, "CODE", "one typed character by its code, 0 to 255"},
    {"menu", Menu, "ITEM", "click the menu item of that designer name"},
    {"click", Click, "CONTROL", "click a loading-screen control; PASS counts its steps"},
    {"deactivate", Deactivate, "", "the program loses the focus"},
    {"activate", Activate, "", "the program gets the focus back"},
    {"mouse", Mouse, "DX DY BUTTONS",
     "what the game reads from the mouse next: its motion since the last reading, the buttons held "
     "(1 left, 2 right, 4 middle)"},
    {"pad", Pad, "X Y Z BUTTONS",
     "what the game reads from the pad next: a pad plugged in, its axes from -32768 to 32767 and the buttons held "
     "(1 the first, 2 the second, 4 the third...)"},
    {"dialog-value", DialogValue, "NAME VALUE",
     "a line of the dialog opened in this pass as it stood when it closed: the name and value as a #choice line "
     "spells them"},
    {"dialog", DialogClose, "ok|cancel", "the dialog opened in this pass is closed with OK or Cancel, at once"},
}};

}  // namespace

std::span<const ScriptVerb> ScriptVerbs() { return kVerbs; }

const ScriptVerb* FindScriptVerb(std::string_view word) {
  const auto found = std::find_if(kVerbs.begin(), kVerbs.end(), [&](const ScriptVerb& v) { return v.word == word; });
  // The pointer leads into the constant table, so it stays valid for the whole run and is not to
  // be freed.
  return found == kVerbs.end() ? nullptr : &*found;
}

std::string_view ScriptWord(ScriptEvent::Kind kind) {
  // The result is dereferenced with no check for the end, so a kind needs its row in kVerbs before
  // it is passed here.
  return std::find_if(kVerbs.begin(), kVerbs.end(), [&](const ScriptVerb& v) { return v.kind == kind; })->word;
}

std::string ScriptVerbUsage(const ScriptVerb& verb) {
  std::string usage = "PASS " + std::string(verb.word);
  if (!verb.arguments.empty()) usage += " " + std::string(verb.arguments);
  return usage;
}

std::string ScriptVerbsHelp(std::string_view indent) {
  std::string help;
  for (const ScriptVerb& verb : kVerbs) {
    std::string usage = ScriptVerbUsage(verb);
    // Meanings line up at column 38, with at least two spaces before them: the longest usage, that
    // of repeat, has 36 characters and just fits.
    usage.resize(std::max<std::size_t>(usage.size() + 2, 38), ' ');
    help += std::string(indent) + usage + std::string(verb.meaning) + "\n";
  }
  return help;
}
