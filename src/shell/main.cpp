#include <iostream>
#include <memory>

#include "platform/PngWriter.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/AssetExport.h"
#include "shell/CommandLine.h"
#include "shell/HeadlessRun.h"
#include "shell/RunWatchers.h"

namespace {

int RunWindowed(const CommandLine& line) {
  SdlBackend backend(SdlOptions{line.scale, line.fps});
  const auto recorder = OpenRecorder(line, backend.Devices().ui, line.game.startWindowed);
  Backend devices = Through(recorder.get(), backend.Devices());
  const int status =
      RunTheZibboRure(devices, line.game, Watch({nullptr, recorder.get(), nullptr, [&] { return recorder->Pass(); }}));
  if (recorder) recorder->Finish();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.help) {
      std::cout << CommandLineHelp();
      return 0;
    }
    if (line.version) {
      std::cout << "zibbo-rure " ZIBBO_VERSION "\n";
      return 0;
    }
    if (!line.exportDir.empty()) return ExportAssets(line.exportDir, std::cout);
    if (!line.headless) return RunWindowed(line);
    return RunHeadless(line, [&](HeadlessBackend& backend) {
      backend.Ui().OnPassEnd([&](int pass) {
        const HeadlessScreen& screen = backend.Display();
        for (const auto& [shot, path] : line.screenshots)
          if (shot == pass) WritePng(path, screen.Width(), screen.Height(), screen.Pixels());
      });
    });
  } catch (const std::exception& error) {
    std::cerr << "zibbo-rure: " << error.what() << '\n';
    return 2;
  }
}
