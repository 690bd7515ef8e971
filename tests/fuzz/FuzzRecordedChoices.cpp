// Any text as a recording's choice lines: refused with the file and line, or
// read into the replay's own store, which then gives back each value as the
// recording spelled it.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "replay/ReplayChecks.h"
#include "replay/Script.h"
#include "shell/RecordedChoices.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const ReplayChecks checks = ParseReplayChecks(text, "fuzz.txt");
    const StoredChoices stored = ReadStoredChoices(ReplaySettings(checks.choices, "fuzz.txt"));
    FuzzCheck(stored.problems.empty());
    for (const RecordedChoice& line : checks.choices) {
      const StoredChoice& row = Choice(line.name);
      if (row.readWhenUsed) continue;
      const std::optional<ChoiceValue> value = stored.Stored(line.name);
      FuzzCheck(value && *value == ParseChoiceArgument(row, ChoiceText(row, *value)));
    }
  } catch (const ScriptError& error) {
    FuzzCheckRefusal(error.what(), "fuzz.txt:");
  }
  return 0;
}
