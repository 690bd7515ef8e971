#pragma once
#include <span>
#include <string>
#include <string_view>

#include "replay/Script.h"

// The script language's verbs, once: the parser reads a line's verb here,
// the recorder writes its lines with these words, the headless run expands
// each kind, and --help lists them all.
struct ScriptVerb {
  std::string_view word;       // as a script writes it after the pass number
  ScriptEvent::Kind kind;
  std::string_view arguments;  // what may follow, as --help shows it
  std::string_view meaning;    // for --help
};

std::span<const ScriptVerb> ScriptVerbs();
// The verb a script writes as word; nullptr for none.
const ScriptVerb* FindScriptVerb(std::string_view word);
// The word of a kind of event.
std::string_view ScriptWord(ScriptEvent::Kind kind);
// How a script writes a verb's line: "PASS key KEY [alt] [shift] [ctrl]".
std::string ScriptVerbUsage(const ScriptVerb& verb);
// Every verb with its arguments and meaning, a line each, indented by indent.
std::string ScriptVerbsHelp(std::string_view indent);
