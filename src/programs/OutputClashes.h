#pragma once
#include <filesystem>

#include "programs/CommandLine.h"

// Refuses, with a CommandLineError naming both options, an output of the
// command line (--trace, --record, a --screenshot) that is the same file as
// one of the run's inputs (--script, --replay, the player's settings file)
// or as another output: the run would write over what it reads, or keep
// only the last writer's file. It looks before anything is written.
void RefuseOutputClashes(const CommandLine& line, const std::filesystem::path& settingsFile);
