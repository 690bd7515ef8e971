// Any text as a recording's check lines: read or refused, and what is read
// answers every question about its passes quickly.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "replay/ReplayChecks.h"
#include "replay/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    const ReplayChecks checks = ParseReplayChecks(text, "fuzz.txt");
    int covered = 0;
    for (const auto& [first, run] : checks.runs) {
      FuzzCheck(first >= covered && run.length > 0 && checks.RunAt(first) == &run);
      FuzzCheck(!checks.endPass || first + run.length <= *checks.endPass);
      covered = first + run.length;
    }
    const int frame = checks.FirstFrameBetween(0, checks.lastPass + 1);
    FuzzCheck(frame < 0 || (checks.RunAt(frame) && checks.RunAt(frame)->digest));
  } catch (const ScriptError& error) {
    FuzzCheckRefusal(error.what(), "fuzz.txt:");
  }
  return 0;
}
