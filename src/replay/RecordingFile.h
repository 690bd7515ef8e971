#pragma once
#include <string>
#include <vector>

#include "replay/ReplayChecks.h"
#include "replay/Script.h"

// A recording as a replay takes it: its events and its checks, both read
// from one reading of the file, so the file is read and held once.
struct RecordingFile {
  std::vector<ScriptEvent> script;
  ReplayChecks checks;
};

// A malformed, unreadable or oversized file raises ScriptError, as
// LoadScript and ParseReplayChecks do; so does one that holds no recording
// ("FILE holds no recording: reason"): empty, or without check lines.
RecordingFile LoadRecordingFile(const std::string& path, const ScriptNames& names);
