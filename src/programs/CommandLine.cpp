/*
 * Turns the program's arguments into a CommandLine and writes the help from the same tables the
 * parser reads. The stored choices' options and kOptions are joined into one list;
 * ParseCommandLine looks each argument up there and either records an override for a stored choice
 * or calls the row's apply. Combinations are checked only after the last argument, since options
 * may come in any order. ResolveOptions later merges the result with what the player has stored.
 * Bad arguments end in a CommandLineError.
 */
#include "programs/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "replay/ScriptVerbs.h"
#include "shell/ScriptedNames.h"

namespace {

using Group = CommandLineOption::Group;

// from_chars accepts no leading blank or plus sign and reports overflow as an error. The end test
// refuses trailing text: "60x" stops at the x, short of the end. Both bounds are themselves
// allowed.
int ParseCount(const std::string& option, const std::string& text, int minimum, int maximum) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < minimum || value > maximum)
    throw CommandLineError(option + " takes a whole number from " + std::to_string(minimum) + " to " +
                           std::to_string(maximum) + ", not " + Quoted(text));
  return value;
}

// Only the first colon splits, so the file name may hold others: "120:a:b.png" gives pass 120 and
// "a:b.png". An empty pass, as in ":a.png", gets through the test here and is refused by
// ParseCount.
std::pair<int, std::string> ParseScreenshot(const std::string& option, const std::string& shot) {
  const auto colon = shot.find(':');
  // npos has to be tested by itself, because npos + 1 wraps round to 0 and would pass the second
  // test.
  if (colon == std::string::npos || colon + 1 >= shot.size())
    throw CommandLineError(option + " takes PASS:FILE.png, not " + Quoted(shot));
  return {ParseCount(option, shot.substr(0, colon), 0, 100000000), shot.substr(colon + 1)};
}

// Rows of one group must stay together, since the help and the manual page start a heading
// whenever the group changes. A row with nullptr as its argument is a switch, and its apply gets
// an empty value. The lambdas capture nothing, which lets them convert to the plain function
// pointer.
constexpr CommandLineOption kOptions[] = {
    {"--fps", "N", "Frames per second (default 60, the speed the game was made for).", Group::Play,
     [](CommandLine& l, const std::string& o, const std::string& v) { l.fps = ParseCount(o, v, 1, 1000); }},
    {"--skip-loading", nullptr, "Go straight to the game window, without the loading screen.", Group::Play,
     [](CommandLine& l, const std::string&, const std::string&) { l.game.skipLoading = true; }},
    {"--record", "FILE",
     "Write what the player does as a script (the keys, the menu, what the game read from the mouse and the pad, "
     "and how each options dialog ended), with a digest of every frame and the state at the end (in a headless "
     "run too).",
     Group::Recordings, [](CommandLine& l, const std::string&, const std::string& v) { l.recordPath = v; }},
    {"--replay", "FILE",
     "Play a recording back in the game window, in the display mode it was recorded in (--window for a window). "
     "F3 pauses, a held Tab plays four times as fast; at its end a message says whether it played as recorded, "
     "and the game goes on in the player's hands. With --headless: the same as --script FILE --verify.",
     Group::Recordings, [](CommandLine& l, const std::string&, const std::string& v) { l.replayPath = v; }},
    {"--trace", "FILE",
     "Write one JSON line per frame: the game state, what happened and every sprite. In a window the clocks are "
     "the real ones.",
     Group::Recordings, [](CommandLine& l, const std::string&, const std::string& v) { l.tracePath = v; }},
    {"--headless", nullptr, "Run without a window or sound card, on a virtual clock, as fast as the CPU allows.",
     Group::Headless, [](CommandLine& l, const std::string&, const std::string&) { l.headless = true; }},
    {"--script", "FILE", "Input events, one per line (see the script lines below).", Group::Headless,
     [](CommandLine& l, const std::string&, const std::string& v) { l.scriptPath = v; }},
    {"--frames", "N", "End after N passes of the game window.", Group::Headless,
     [](CommandLine& l, const std::string& o, const std::string& v) { l.frames = ParseCount(o, v, 0, 100000000); }},
    {"--screenshot", "N:FILE", "Save the screen after pass N as a PNG; may be given more than once.", Group::Headless,
     [](CommandLine& l, const std::string& o, const std::string& v) { l.screenshots.push_back(ParseScreenshot(o, v)); }},
    {"--verify", nullptr,
     "Check the replay of a recorded --script against its digests, in the display mode it was recorded in; exit "
     "with status 3, naming the first frame that differs.",
     Group::Headless, [](CommandLine& l, const std::string&, const std::string&) { l.verify = true; }},
    {"--export-assets", "DIR", "Write every picture (.bmp) and sound (.wav), and a contact sheet, to DIR.",
     Group::Information, [](CommandLine& l, const std::string&, const std::string& v) { l.exportDir = v; }},
    {"--help", nullptr, "Show the options and exit.", Group::Information,
     [](CommandLine& l, const std::string&, const std::string&) { l.help = true; }},
    {"--version", nullptr, "Show the version and exit.", Group::Information,
     [](CommandLine& l, const std::string&, const std::string&) { l.version = true; }},
};

// The stored choices' options, then the run's own.
std::vector<CommandLineOption> AllOptions() {
  std::vector<CommandLineOption> options;
  // Choices without an option cannot be set for one run and are left out. Each row keeps the
  // address of its table entry, so the table has to outlive this list. The group is Play, like
  // that of the first rows of kOptions, so both parts come under one heading.
  for (const StoredChoice& choice : StoredChoiceTable())
    if (choice.option) options.push_back({choice.option, choice.argument, choice.optionHelp, Group::Play, nullptr, &choice});
  options.insert(options.end(), std::begin(kOptions), std::end(kOptions));
  return options;
}

const CommandLineOption* FindOption(const std::string& name) {
  // Names match whole, without abbreviations, and the first match wins, so a stored choice's
  // option would hide a later one of the same name.
  for (const CommandLineOption& option : CommandLineOptions())
    if (name == option.name) return &option;
  return nullptr;
}

// A stored choice for this run: a switch gives the value its row names.
void Override(CommandLine& line, const StoredChoice& choice, const std::string& option, const std::string& value) {
  try {
    // Giving the option again replaces the earlier value. The right side is evaluated first, so a
    // refused value leaves no new entry behind.
    line.choices[&choice] = ParseChoiceArgument(choice, choice.argument ? value : choice.switchValue);
  } catch (const std::invalid_argument& error) {
    throw CommandLineError(option + " " + error.what());
  }
}

// "[KEY] "VALUE"" as the settings file writes the key and the name.
std::string StoredWhere(const StoredChoice& choice) {
  // Drops the key's first character, whatever it is. The key must not be empty, or substr throws
  // out_of_range.
  return "[" + std::string(choice.key).substr(1) + "] \"" + choice.value + "\"";
}

// Words wrapped to a column, every line after the first indented.
std::string Wrapped(const std::string& text, std::size_t indent, std::size_t width) {
  // Reading word by word turns any run of blanks or line breaks into a single space.
  std::istringstream words(text);
  std::string out, line, word;
  while (words >> word) {
    // The width includes the indent: with 23 and 100, a line of 70 still takes a word of 6 (23 +
    // 70 + 1 + 6 = 100) but not one of 7. Sizes are in bytes, so a two-byte letter counts twice. A
    // word too long for the width is left unbroken on its own line.
    if (!line.empty() && indent + line.size() + 1 + word.size() > width) {
      out += line + "\n" + std::string(indent, ' ');
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  return out + line;
}

}  // namespace

std::span<const CommandLineOption> CommandLineOptions() {
  // Built on the first call and kept until the program ends, so the spans and the pointers from
  // FindOption stay valid.
  static const std::vector<CommandLineOption> options = AllOptions();
  return options;
}

std::vector<StoredValueHelp> StoredValuesHelp() {
  std::vector<StoredValueHelp> values;
  for (const StoredChoice& choice : StoredChoiceTable()) {
    // The bracket stays open until the option has had its turn: a default of 1 and --scale give
    // "(default 1; --scale for one run)", a choice without an option just "(default 1)".
    std::string meaning = std::string(choice.meaning) + " (default " + choice.byDefault;
    if (choice.option) meaning += std::string("; ") + choice.option + " for one run";
    values.push_back({StoredWhere(choice), meaning + ")"});
  }
  return values;
}
std::vector<ScriptArgumentHelp> ScriptArgumentsHelp() {
  const ScriptNames names = GameScriptNames();
  auto listed = [](const auto& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : ", ") + word;
    return text;
  };
  std::vector<std::string> controls, dialogLines;
  for (const auto& [word, control] : names.controls) controls.push_back(word);
  for (const auto& [name, check] : names.dialogLines) dialogLines.push_back(name);
  // The KEY text is typed by hand, so a change to the keys a script accepts has to be repeated
  // here; the other lists come from the names themselves.
  return {{"KEY", "A-Z, 0-9, Space, Enter, Esc, Tab, Backspace, Up, Down, Left, Right, F1-F12, Num0-Num9"},
          {"ITEM", listed(names.menuItems)},
          {"CONTROL", listed(controls)},
          {"NAME", listed(dialogLines) + " (the options dialog's lines; VALUE as a #choice line spells it)"}};
}

const char* CommandLineGroupTitle(Group group) {
  // Without a default case, a compiler that checks enum switches can warn of a group added without
  // a title.
  switch (group) {
    case Group::Play: return "Playing";
    case Group::Recordings: return "Recordings and traces";
    case Group::Headless: return "Headless runs";
    case Group::Information: return "Information";
  }
  return "";
}

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Mapped to the long name here, so -h needs no row in the table.
    const std::string name = arguments[i] == "-h" ? "--help" : arguments[i];
    const CommandLineOption* option = FindOption(name);
    if (!option) throw CommandLineError("unknown option " + Quoted(arguments[i]) + " (see --help)");
    std::string value;
    // The next argument is the value whatever it looks like: "--record --headless" records to a
    // file named --headless.
    if (option->argument) {
      if (i + 1 >= arguments.size()) throw CommandLineError(name + " needs a value");
      value = arguments[++i];
    }
    // Rows of stored choices have a null apply, so the choice must be tested before apply is
    // called.
    if (option->choice)
      Override(line, *option->choice, name, value);
    else
      option->apply(line, name, value);
  }
  if (!line.headless && (!line.scriptPath.empty() || !line.screenshots.empty() || line.verify))
    throw CommandLineError("--script, --screenshot and --verify go with --headless");
  if (!line.replayPath.empty() && (!line.scriptPath.empty() || line.verify))
    throw CommandLineError("--replay FILE is a recording checked as it plays: leave out --script and --verify");
  // A headless run may do both, replaying one file while it records another.
  if (!line.replayPath.empty() && !line.recordPath.empty() && !line.headless)
    throw CommandLineError("--replay takes the keys from the recording: there is nothing to --record");
  // Without a window a replay is simply a script that gets checked, so the rest of the run needs
  // to look only at scriptPath. scriptOption changes with it, so that later messages name the
  // option that was typed. The conflict checks above must come first, while replayPath is still
  // filled.
  if (line.headless && !line.replayPath.empty()) {
    line.scriptPath = std::exchange(line.replayPath, "");
    line.scriptOption = "--replay";
    line.verify = true;
  }
  if (line.verify && line.scriptPath.empty()) throw CommandLineError("--verify needs the --script it checks");
  // Passes count from 0: --frames 600 ends after pass 599, so a screenshot of pass 600 would never
  // be taken. Without --frames there is no limit to compare with.
  for (const auto& [pass, path] : line.screenshots)
    if (line.frames && pass >= *line.frames)
      throw CommandLineError("--screenshot " + std::to_string(pass) + ":" + path + " comes after the last pass of --frames " +
                             std::to_string(*line.frames) + " (passes 0 to " + std::to_string(*line.frames - 1) + ")");
  return line;
}

GameOptions ResolveOptions(const CommandLine& line, const StoredChoices& stored) {
  // Starts from what switches such as --skip-loading set directly, then lets the choices be filled
  // in.
  GameOptions game = line.game;
  ResolveChoices(game, line.choices, stored);
  return game;
}

std::string CommandLineHelp() {
  constexpr std::size_t kColumn = 23, kWidth = 100;
  std::string help =
      "Usage: zibbo-rure [OPTION]...\n"
      "The Zibbo Rure: clear the street of zibbos, four levels and their bosses.\n"
      "With no option the game opens on its loading screen, then as you left it: the first time in\n"
      "full screen with sound, in Turkish. Options > Seçenekler... holds the rest, controls included.\n";
  std::optional<Group> group;
  for (const CommandLineOption& option : CommandLineOptions()) {
    if (option.group != group) {
      group = option.group;
      help += std::string("\n") + CommandLineGroupTitle(option.group) + ":\n";
    }
    std::string head = std::string("  ") + option.name + (option.argument ? std::string(" ") + option.argument : "");
    // "  --fps N" has 9 characters and is padded to 23. A head of 23 or more gets one space
    // instead, so the name and its help never touch.
    head.resize(std::max(head.size() + 1, kColumn), ' ');
    help += head + Wrapped(option.help, kColumn, kWidth) + "\n";
  }
  help += "\nStored values, in $XDG_CONFIG_HOME/zibbo-rure/settings (written only when you change them):\n";
  constexpr std::size_t kMeaningIndent = 6;
  for (const StoredValueHelp& value : StoredValuesHelp())
    help += "  " + value.where + "\n" + std::string(kMeaningIndent, ' ') +
            Wrapped(value.meaning, kMeaningIndent, kWidth) + "\n";
  help += "\nScript lines (PASS counts passes of the game window's loop from its opening, or the loading screen's "
          "steps for a click):\n" +
          ScriptVerbsHelp("  ");
  for (const ScriptArgumentHelp& argument : ScriptArgumentsHelp()) {
    // Continuation lines align under the first value, so the indent varies with the name: 7 for
    // KEY, 8 for ITEM.
    const std::string head = "  " + argument.name + ": ";
    help += head + Wrapped(argument.values, head.size(), kWidth) + "\n";
  }
  return help;
}
