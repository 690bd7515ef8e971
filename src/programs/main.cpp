#include <iostream>
#include <map>
#include <memory>
#include <optional>

#include "assets/EmbeddedAssets.h"
#include "backends/sdl/SdlBackend.h"
#include "components/TRegistry.h"
#include "media/PngWriter.h"
#include "programs/AssetExport.h"
#include "programs/CommandLine.h"
#include "programs/HeadlessRun.h"
#include "programs/OutputClashes.h"
#include "programs/PlayerOptions.h"
#include "programs/RunWatchers.h"
#include "replay/FastForwardScreen.h"
#include "replay/RecordingFile.h"
#include "replay/RecordingFeedback.h"
#include "shell/ScriptedNames.h"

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

// A recording watched in the game window: its keys and its checks.
std::optional<RecordingFile> LoadRecording(const CommandLine& line) {
  if (line.replayPath.empty()) return std::nullopt;
  return LoadRecordingFile(line.replayPath, GameScriptNames());
}

int RunWindowed(const CommandLine& line, const SettingsStore& store) {
  std::optional<RecordingFile> recording = LoadRecording(line);
  GameOptions game = recording ? ReplayOptions(line, recording->checks, line.replayPath) : PlayerOptions(line, store);
  if (recording) game.startWindowed = game.startWindowed || recording->checks.windowed;
  const WindowIconPixels icon = EmbeddedWindowIcon();
  SdlBackend backend(SdlOptions{game.scale, line.fps, RendererChoice::Automatic, {icon.size, icon.pixels}});
  Backend& real = backend.Devices();
  FastForwardScreen screen(real.screen);
  RecordingFeedback feedback(&real.feedback);

  std::optional<ReplayVerifier> verifier;
  std::unique_ptr<ScriptPlayer> player;
  std::optional<bool> playedAsRecorded;
  // The verdict, once the recording has played to its end: on the standard
  // streams for a report, and in a message box for the player while the
  // game still runs (a game that ended itself has no window left for one).
  auto report = [&](bool gameRuns) {
    const bool same = verifier->Finish(player->Pass());
    playedAsRecorded = same;
    const std::string text = Verdict(line.replayPath, *verifier, same);
    (same ? std::cout : std::cerr) << "zibbo-rure: " << text << std::endl;
    if (gameRuns) real.ui.ShowMessage("The Zibbo Rure", text);
  };
  if (recording) {
    const int endPass = recording->checks.EndPass();
    verifier.emplace(std::move(recording->checks), line.fps);
    ScriptPlayer::Watcher watcher{[&] { report(true); }, [&](int factor) { screen.SetFactor(factor); }};
    player = std::make_unique<ScriptPlayer>(real.ui, real.input, std::move(recording->script), endPass, watcher);
  }
  UiHost& shown = player ? static_cast<UiHost&>(*player) : real.ui;
  InputDevices& read = player ? static_cast<InputDevices&>(*player) : real.input;
  const auto recorder = OpenRecorder(line, shown, read, game);
  UiHostFilter counted(recorder ? *recorder : shown);
  const auto trace = OpenTrace(line, [&] { return counted.Pass(); });
  InputDevices& input = recorder ? static_cast<InputDevices&>(*recorder) : read;
  Backend devices{real.clock, screen, real.audio, input, feedback, counted};

  RunHooks hooks = Watch({trace.get(), recorder.get(), verifier ? &*verifier : nullptr, player.get(),
                          [&] { return counted.Pass(); }});
  hooks.started = [&](TApplication& application) {
    feedback.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  const int status = RunTheZibboRure(devices, game, hooks);
  FinishTrace(trace.get());
  FinishRecording(recorder.get());
  if (!player) return status;
  // The game ended itself (the ending closes it) as the recording did, or
  // the player closed it before the recording's end.
  if (!playedAsRecorded && player->Pass() >= player->EndPass()) report(false);
  if (playedAsRecorded) return *playedAsRecorded ? status : kReplayDiffers;
  std::cout << "zibbo-rure: " << line.replayPath << " stopped at pass " << player->Pass()
            << ", before the recording's end at pass " << player->EndPass() << '\n';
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
