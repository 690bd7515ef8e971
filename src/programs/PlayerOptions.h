#pragma once
#include "programs/CommandLine.h"
#include "shell/GameOptions.h"

// The command line's choices over the player's stored ones, read from the
// store the program chose, which the run keeps up to date.
GameOptions PlayerOptions(const CommandLine& line, const SettingsStore& store);
