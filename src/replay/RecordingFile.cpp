#include "replay/RecordingFile.h"

RecordingFile LoadRecordingFile(const std::string& path, const ScriptNames& names) {
  const std::string text = ReadScriptText(path);
  RecordingFile recording{ParseScript(text, path, names), ParseReplayChecks(text, path)};
  return recording;
}
