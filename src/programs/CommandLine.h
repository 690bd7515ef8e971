#pragma once
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "files/FileText.h"
#include "shell/GameOptions.h"

// Everything the command line can ask for.
struct CommandLine {
  GameOptions game;
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string scriptPath;
  const char* scriptOption = "--script";  // the option that named it: --replay in a headless run
  std::optional<int> frames;
  std::string tracePath;
  std::vector<std::pair<int, std::string>> screenshots;  // pass, PNG path
  std::string recordPath;
  std::string replayPath;  // a recording to watch in the game window
  bool verify = false;     // check the replay against the script's own checks
  std::string exportDir;
  // The stored choices given for this run (StoredChoiceTable's options):
  // none where the stored one, else the first start's, is used.
  ChoiceValues choices;
  int fps = 60;
};

// Quotes what was typed with its control bytes shown as \xHH.
class CommandLineError : public std::runtime_error {
 public:
  explicit CommandLineError(const std::string& what) : std::runtime_error(Printable(what)) {}
};

// One option, as the parser, --help and the manual page all read it: those
// of the stored choices first, from their table, then the run's own.
struct CommandLineOption {
  enum class Group { Play, Recordings, Headless, Information };
  const char* name;      // "--scale"
  const char* argument;  // "N", or nullptr for a switch
  const char* help;      // what it does, in sentences
  Group group;
  void (*apply)(CommandLine& line, const std::string& option, const std::string& value);
  const StoredChoice* choice = nullptr;  // the stored choice it overrides, in place of apply
};
std::span<const CommandLineOption> CommandLineOptions();
const char* CommandLineGroupTitle(CommandLineOption::Group group);

// What a script line's arguments may be (KEY, ITEM, CONTROL), for --help and
// the manual page; the verbs themselves are platform/ScriptVerbs.h's.
struct ScriptArgumentHelp {
  std::string name;    // "KEY"
  std::string values;  // "A-Z, 0-9, ..."
};
std::vector<ScriptArgumentHelp> ScriptArgumentsHelp();

// The stored values as --help and the manual page list them: where each
// is kept, what it holds, and its default.
struct StoredValueHelp {
  std::string where;    // [Software\Vostrak\Rezavaviz] "Scale"
  std::string meaning;  // the window's scale, ... (default 1; --scale)
};
std::vector<StoredValueHelp> StoredValuesHelp();

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
// The run's options: the command line's over the player's stored choices.
GameOptions ResolveOptions(const CommandLine& line, const StoredChoices& stored);
std::string CommandLineHelp();
