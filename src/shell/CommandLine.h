#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/FileText.h"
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
  int scale = 1;
  int fps = 60;
};

// Quotes what was typed with its control bytes shown as \xHH.
class CommandLineError : public std::runtime_error {
 public:
  explicit CommandLineError(const std::string& what) : std::runtime_error(Printable(what)) {}
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();
