// Any text as the settings file, read as the game reads its stored choices
// at start: every value is used or named as "settings:LINE: why", with no
// raw control byte, and reading leaves the file as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "shell/StoredChoices.h"

namespace {

// One file of the fuzzer's own, in a folder made for this run and removed
// at its end.
class ScratchSettings {
 public:
  ScratchSettings() {
    std::string folder = (std::filesystem::temp_directory_path() / "zibbo-fuzz-values-XXXXXX").string();
    if (!::mkdtemp(folder.data())) std::abort();
    folder_ = folder;
  }
  ~ScratchSettings() { std::filesystem::remove_all(folder_); }
  std::filesystem::path File() const { return folder_ / "settings"; }

 private:
  std::filesystem::path folder_;
};

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  static const ScratchSettings scratch;
  const std::filesystem::path file = scratch.File();
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  const SettingsStore store = [&file] { return TRegistry(file, {}, "settings"); };
  const StoredChoices stored = ReadStoredChoices(store);
  for (const std::string& problem : stored.problems) {
    FuzzCheckRefusal(problem, "settings:");
    // The line that holds the value: a number from 1 on, then a colon.
    const std::size_t afterLine = problem.find_first_not_of("0123456789", 9);
    FuzzCheck(afterLine != std::string::npos && afterLine > 9 && problem[afterLine] == ':' && problem[9] != '0');
  }
  for (const auto& [choice, value] : stored.values)
    if (const int* number = std::get_if<int>(&value)) FuzzCheck(*number >= choice->least && *number <= choice->most);
  FuzzCheck(Contents(file) == text);
  return 0;
}
