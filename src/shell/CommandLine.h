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
  int scale = 1;
  int fps = 60;
};

class CommandLineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

CommandLine ParseCommandLine(const std::vector<std::string>& arguments);
std::string CommandLineHelp();
