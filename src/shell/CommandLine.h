#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "shell/GameOptions.h"

// Everything the command line can ask for.
struct CommandLine {
  GameOptions game;
  bool headless = false;
  bool help = false;
  bool version = false;
  std::string scriptPath;
  std::optional<int> frames;
  std::string tracePath;
  std::vector<std::pair<int, std::string>> screenshots;  // pass, PNG path
  std::string recordPath;
  bool verify = false;  // check the replay against the script's own checks
  std::string exportDir;
  std::optional<int> scale;  // none: the stored scale, else 1
  std::optional<Language> language;  // none: the stored language, else Turkish
  int fps = 60;
};

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
// The run's options: the command line's over the player's stored choices.
GameOptions ResolveOptions(const CommandLine& line, const StoredChoices& stored);
std::string CommandLineHelp();
