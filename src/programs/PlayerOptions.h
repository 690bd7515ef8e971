#pragma once
#include "programs/CommandLine.h"
#include "shell/GameOptions.h"

// The command line's choices over the player's stored ones, which the run
// keeps up to date.
GameOptions PlayerOptions(const CommandLine& line);
