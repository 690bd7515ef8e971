#include <csignal>
#include <iostream>
#include <map>

#include "assets/EmbeddedAssets.h"
#include "backends/sdl/SdlBackend.h"
#include "components/TRegistry.h"
#include "media/PngWriter.h"
#include "programs/AssetExport.h"
#include "programs/CommandLine.h"
#include "programs/HeadlessRun.h"
#include "programs/OutputClashes.h"
#include "programs/WindowRun.h"

namespace {

// The command line's screenshots, each written as its pass ends; those
// whose pass never ran are named, and fail the run.
class Screenshots {
 public:
  explicit Screenshots(const CommandLine& line) : waiting_(line.screenshots.begin(), line.screenshots.end()) {}

  HeadlessHooks Hooks() {
    return {[this](HeadlessBackend& backend) { Watch(backend); },
            [this](HeadlessBackend& backend) { return AllTaken(backend); }};
  }

 private:
  void Watch(HeadlessBackend& backend) {
    backend.Ui().OnPassEnd([this, &backend](int pass) {
      const HeadlessScreen& screen = backend.Display();
      for (auto [it, end] = waiting_.equal_range(pass); it != end; ++it)
        WritePng(it->second, screen.Width(), screen.Height(), screen.Pixels());
      waiting_.erase(pass);
    });
  }

  bool AllTaken(HeadlessBackend& backend) const {
    for (const auto& [pass, path] : waiting_)
      std::cerr << "zibbo-rure: no screenshot " << path << ": the run ended at pass " << backend.Ui().Pass()
                << ", before pass " << pass << '\n';
    return waiting_.empty();
  }

  std::multimap<int, std::string> waiting_;
};

int RunWindowed(const CommandLine& line, const SettingsStore& store) {
  WindowGame game = ChooseWindowGame(line, store);
  const WindowIconPixels icon = EmbeddedWindowIcon();
  SdlBackend backend(SdlOptions{game.options.scale, line.fps, RendererChoice::Automatic, {icon.size, icon.pixels}});
  // A recording watched shows its watch bar until its end.
  SdlGameWindow& window = backend.GameWindow();
  window.ShowWatchBar(game.recording.has_value());
  RecordingShown shown;
  shown.paused = [&window](bool paused) { window.ShowRecordingPaused(paused); };
  shown.ended = [&window](bool) { window.ShowWatchBar(false); };
  return RunInWindow(line, std::move(game), backend.Devices(), shown);
}

}  // namespace

int main(int argc, char** argv) {
  // A write past the file-size limit then fails as a full disk's does, and
  // is reported with its file, where the signal would end the game unseen.
  std::signal(SIGXFSZ, SIG_IGN);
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
    if (!line.exportDir.empty()) return ExportAssets(line.exportDir, std::cout, std::cerr);
    // The player's settings file, headless runs included.
    const SettingsStore store = TRegistry::ForCurrentUser;
    RefuseOutputClashes(line, store().FileName());
    if (!line.headless) return RunWindowed(line, store);
    Screenshots screenshots(line);
    return RunHeadless(line, store, screenshots.Hooks());
  } catch (const std::exception& error) {
    std::cerr << "zibbo-rure: " << error.what() << '\n';
    return kFailed;
  }
}
