// A recording named by a path, as a player gives it on the command line: the
// input's first line is the path (relative, often climbing with ".."), the
// rest the recording's text. The replay reads it and plays with the choices
// it carries, stored again as the options dialog's OK stores several at
// once, all in the replay's own store: nothing may come to the disk but the
// recording itself, wherever the path points. Runs in a scratch folder
// whose every file is known.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "files/FileText.h"
#include "fixtures/ScratchFolder.h"
#include "fuzz/FuzzCheck.h"
#include "replay/RecordingFile.h"
#include "shell/RecordedChoices.h"
#include "shell/ScriptedNames.h"
#include "shell/StoredChoices.h"

namespace {

namespace fs = std::filesystem;

// The scratch folder, made once and removed at the end; the runs go on in a
// folder four levels below it, so that a path may climb.
const fs::path& Scratch() {
  static const ScratchFolder scratch;
  static const bool entered = [] {
    fs::create_directories(scratch / "a" / "b" / "c" / "d");
    fs::current_path(scratch / "a" / "b" / "c" / "d");
    return true;
  }();
  (void)entered;
  return scratch.Path();
}

std::set<fs::path> FilesBelow(const fs::path& folder) {
  std::set<fs::path> found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) found.insert(entry.path());
  return found;
}

// The path as it lies in the scratch folder, or none when it climbs out of
// it or is no relative path to a file.
std::optional<fs::path> InScratch(const std::string& path) {
  if (path.empty() || path.size() > 200 || path.find('\0') != std::string::npos) return std::nullopt;
  const fs::path given = path;
  if (given.is_absolute() || !given.has_filename()) return std::nullopt;
  const fs::path placed = (fs::current_path() / given).lexically_normal();
  const fs::path inside = placed.lexically_relative(Scratch());
  if (inside.empty() || *inside.begin() == ".." || inside == ".") return std::nullopt;
  return placed;
}

void Replay(const std::string& path) {
  try {
    const RecordingFile recording = LoadRecordingFile(path, GameScriptNames());
    const SettingsStore store = ReplaySettings(recording.checks.choices, path);
    StoreChoices(store, ReadStoredChoices(store).values);
  } catch (const ScriptError& error) {
    const std::string message = error.what();
    FuzzCheckRefusal(message, Printable(path));
    FuzzCheck(Printable(message) == message);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::size_t lineEnd = input.find('\n');
  if (lineEnd == std::string::npos) return 0;
  const std::string path = input.substr(0, lineEnd);
  const std::optional<fs::path> placed = InScratch(path);
  if (!placed) return 0;
  const std::set<fs::path> before = FilesBelow(Scratch());
  std::error_code error;
  fs::create_directories(placed->parent_path(), error);
  if (error || fs::exists(*placed) || !fs::is_directory(placed->parent_path())) return 0;
  WriteFileText(*placed, input.substr(lineEnd + 1));
  std::set<fs::path> expected = FilesBelow(Scratch());
  Replay(path);
  FuzzCheck(FilesBelow(Scratch()) == expected);
  // Back to the scratch folder as it was, for the next input.
  for (const fs::path& made : expected)
    if (!before.count(made)) fs::remove_all(made, error);
  return 0;
}
