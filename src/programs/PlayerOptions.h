#pragma once
#include <string>

#include "programs/CommandLine.h"
#include "replay/ReplayChecks.h"
#include "shell/GameOptions.h"

// The command line's choices over the player's stored ones, read from the
// store the program chose, which the run keeps up to date.
GameOptions PlayerOptions(const CommandLine& line, const SettingsStore& store);

// What a replay of the recording at path plays with: the choices it carries,
// the defaults where it carries none, in a store of its own in memory, so
// that the player's settings are neither read nor written. The command line
// still chooses what a recording does not carry (a window, the scale, sound);
// what it does carry, the recording decides.
GameOptions ReplayOptions(const CommandLine& line, const ReplayChecks& checks, const std::string& path);
