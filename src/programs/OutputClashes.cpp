#include "programs/OutputClashes.h"

#include <string>
#include <vector>

#include "files/FileIdentity.h"

namespace {

struct NamedFile {
  std::string named;  // "--trace go.txt", as the message names it
  FileIdentity identity;
};

// The option and its file as typed: "--trace go.txt", "--screenshot 120:title.png".
NamedFile Named(const std::string& option, const std::string& file, const char* between = " ") {
  return {option + between + file, IdentityOf(file)};
}

}  // namespace

void RefuseOutputClashes(const CommandLine& line, const std::filesystem::path& settingsFile) {
  std::vector<NamedFile> taken;  // the inputs, then each output as it is checked
  if (!line.scriptPath.empty()) taken.push_back(Named(line.scriptOption, line.scriptPath));
  if (!line.replayPath.empty()) taken.push_back(Named("--replay", line.replayPath));
  taken.push_back(Named("the settings file", settingsFile.string()));
  std::vector<NamedFile> outputs;
  if (!line.tracePath.empty()) outputs.push_back(Named("--trace", line.tracePath));
  if (!line.recordPath.empty()) outputs.push_back(Named("--record", line.recordPath));
  for (const auto& [pass, path] : line.screenshots)
    outputs.push_back(Named("--screenshot " + std::to_string(pass), path, ":"));
  for (NamedFile& output : outputs) {
    for (const NamedFile& other : taken)
      if (output.identity == other.identity)
        throw CommandLineError(output.named + " would overwrite " + other.named +
                               ", the same file: give the output a name of its own");
    taken.push_back(std::move(output));
  }
}
