/*
 * Lays the command line over stored choices to make a run's options. A replay does the same with a
 * store built from its recording.
 */
#include "programs/PlayerOptions.h"

#include "shell/RecordedChoices.h"
#include "shell/StoredChoices.h"

GameOptions PlayerOptions(const CommandLine& line, const SettingsStore& store) {
  GameOptions game = ResolveOptions(line, ReadStoredChoices(store));
  game.settings = store;
  return game;
}

GameOptions ReplayOptions(const CommandLine& line, const ReplayChecks& checks, const std::string& path) {
  CommandLine own = line;
  // Works on the copy, so the caller's line keeps its choices.
  std::erase_if(own.choices, [](const auto& given) { return given.first->recorded; });
  return PlayerOptions(own, ReplaySettings(checks.choices, path));
}
