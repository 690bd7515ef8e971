// Any arguments (NUL-separated): read, or refused with a message that shows
// no raw control byte.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "programs/CommandLine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One argument exists before the first byte, so empty input is a single empty argument, and a
  // NUL at the end adds another: "a", NUL, "b", NUL gives "a", "b" and "".
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) arguments.emplace_back();
    else arguments.back() += char(data[i]);
  }
  try {
    const CommandLine line = ParseCommandLine(arguments);
    FuzzCheck(line.fps >= 1 && line.fps <= 1000);
    for (const auto& [choice, value] : line.choices)
      if (const int* number = std::get_if<int>(&value)) FuzzCheck(*number >= choice->least && *number <= choice->most);
    // With 90 frames the last pass a screenshot may name is 89.
    for (const auto& [pass, path] : line.screenshots) FuzzCheck(!line.frames || pass < *line.frames);
  } catch (const CommandLineError& error) {
    FuzzCheckRefusal(error.what(), "");
  }
  return 0;
}
