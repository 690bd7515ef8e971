#include "programs/PlayerOptions.h"

#include "components/TRegistry.h"
#include "shell/StoredChoices.h"

GameOptions PlayerOptions(const CommandLine& line) {
  GameOptions game = ResolveOptions(line, ReadStoredChoices(TRegistry::ForCurrentUser));
  game.settings = TRegistry::ForCurrentUser;
  return game;
}
