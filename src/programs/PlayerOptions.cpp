#include "programs/PlayerOptions.h"

#include "shell/StoredChoices.h"

GameOptions PlayerOptions(const CommandLine& line, const SettingsStore& store) {
  GameOptions game = ResolveOptions(line, ReadStoredChoices(store));
  game.settings = store;
  return game;
}
