/*
 * Merges the command line with the player's stored choices, and passes the settings store along
 * for later writes.
 */
#include "shell/PlayerOptions.h"

#include "platform/TRegistry.h"
#include "shell/StoredChoices.h"

GameOptions PlayerOptions(const CommandLine& line) {
  GameOptions game = ResolveOptions(line, ReadStoredChoices(TRegistry::ForCurrentUser));
  game.settings = TRegistry::ForCurrentUser;
  return game;
}
