#include "programs/WindowRun.h"

#include <iostream>
#include <memory>

#include "programs/HeadlessRun.h"
#include "programs/PlayerOptions.h"
#include "programs/RunWatchers.h"
#include "replay/FastForwardScreen.h"
#include "replay/RecordingFeedback.h"
#include "shell/MainForm.h"
#include "shell/ScriptedNames.h"

namespace {

// Tells the window of the recorder for as long as the game runs, and no
// longer, however the game ends.
class RecorderShown {
 public:
  RecorderShown(const RecordingShown& shown, const ScriptRecorder* recorder)
      : tell_(recorder ? shown.recording : nullptr) {
    if (tell_) tell_(recorder);
  }
  ~RecorderShown() {
    if (tell_) tell_(nullptr);
  }
  RecorderShown(const RecorderShown&) = delete;
  RecorderShown& operator=(const RecorderShown&) = delete;

 private:
  std::function<void(const ScriptRecorder*)> tell_;
};

}  // namespace

WindowGame ChooseWindowGame(const CommandLine& line, const SettingsStore& store) {
  if (line.replayPath.empty()) return {std::nullopt, PlayerOptions(line, store)};
  RecordingFile recording = LoadRecordingFile(line.replayPath, GameScriptNames());
  GameOptions options = ReplayOptions(line, recording.checks, line.replayPath);
  options.startWindowed = options.startWindowed || recording.checks.windowed;
  return {std::move(recording), std::move(options)};
}

int RunInWindow(const CommandLine& line, WindowGame game, Backend& real, const RecordingShown& shown) {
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
    if (shown.ended) shown.ended(same);
    if (gameRuns) real.ui.ShowMessage("The Zibbo Rure", text);
  };
  if (game.recording) {
    const int endPass = game.recording->checks.EndPass();
    verifier.emplace(std::move(game.recording->checks), line.fps);
    ScriptPlayer::Watcher watcher{[&] { report(true); }, [&](int factor) { screen.SetFactor(factor); }, shown.paused};
    player = std::make_unique<ScriptPlayer>(real.ui, real.input, std::move(game.recording->script), endPass, watcher);
  }
  UiHost& played = player ? static_cast<UiHost&>(*player) : real.ui;
  InputDevices& read = player ? static_cast<InputDevices&>(*player) : real.input;
  const auto recorder = OpenRecorder(line, played, read, game.options);
  UiHostFilter counted(recorder ? *recorder : played);
  const auto trace = OpenTrace(line, [&] { return counted.Pass(); });
  BeginOutputs(trace.get(), recorder.get());
  InputDevices& input = recorder ? static_cast<InputDevices&>(*recorder) : read;
  Backend devices{real.clock, screen, real.audio, input, feedback, counted};

  RunHooks hooks = Watch({trace.get(), recorder.get(), verifier ? &*verifier : nullptr, player.get(),
                          [&] { return counted.Pass(); }});
  hooks.started = [&](TApplication& application) {
    feedback.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  if (trace) {
    // The trace holds every frame as soon as it is drawn, for a report of a
    // game that crashed and for the page, which reads it while the game runs.
    hooks.gameWindowCreated = [watch = hooks.gameWindowCreated, &trace](TApplication& application, TMainForm& form) {
      watch(application, form);
      form.AfterEachFrame([&trace, &application] {
        if (!trace->Flush()) application.Terminate();
      });
    };
  }
  int status = kFailed;
  {
    const RecorderShown told(shown, recorder.get());
    status = RunTheZibboRure(devices, game.options, hooks);
  }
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
