#include "replay/RecordingFile.h"

namespace {

// A replay of a file that records no run would check nothing: it would pass
// having played nothing, or part at its first pass. Neither is a verdict on
// the game, so such a file is refused for what it is.
void RefuseNoRecording(const std::string& path, const std::string& text, const ReplayChecks& checks) {
  if (!checks.runs.empty() || checks.endPass) return;
  const bool empty = text.find_first_not_of(" \t\r\n") == std::string::npos;
  throw ScriptError(path + " holds no recording: " +
                    (empty ? "it is empty"
                           : "it has no '#frames' or '#end' line, which every recording made with --record has"));
}

}  // namespace

RecordingFile LoadRecordingFile(const std::string& path, const ScriptNames& names) {
  const std::string text = ReadScriptText(path);
  RecordingFile recording{ParseScript(text, path, names), ParseReplayChecks(text, path)};
  RefuseNoRecording(path, text, recording.checks);
  return recording;
}
