#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>

#include "assets/EmbeddedAssets.h"
#include "platform/FastForwardScreen.h"
#include "platform/RecordingFeedback.h"
#include "platform/ScriptPlayer.h"
#include "platform/ScriptRecorder.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"
#include "shell/AssetExport.h"
#include "shell/CommandLine.h"
#include "shell/MainForm.h"
#include "shell/ReplayVerifier.h"
#include "shell/ScriptedNames.h"
#include "shell/TheZibboRure.h"
#include "shell/TraceWriter.h"

namespace {

constexpr int kFailed = 2;
constexpr int kReplayDiffers = 3;

// What looks at every frame of a run once it is drawn; each may be missing.
struct FrameWatchers {
  TraceWriter* trace = nullptr;
  ScriptRecorder* recorder = nullptr;
  ReplayVerifier* verifier = nullptr;
  // A recording watched in the window: checked while it plays, and played on
  // past a difference, where a headless check ends.
  const ScriptPlayer* player = nullptr;
  std::function<int()> pass;  // the pass the frame runs in
};

RunHooks Watch(const FrameWatchers& watchers) {
  RunHooks hooks;
  hooks.gameWindowCreated = [watchers](TApplication& application, TMainForm& form) {
    auto frame = form.DXTimer.OnTimer;
    form.DXTimer.OnTimer = [&application, &form, frame, watchers](int lag) {
      frame(lag);
      // A trace that cannot be written has nothing left to show.
      if (watchers.trace && !watchers.trace->WriteFrame(form)) application.Terminate();
      if (watchers.recorder) watchers.recorder->CheckFrame(FrameDigest(form), StateInWords(Play));
      // Past the first difference, or past the end of a recording cut short,
      // there is nothing left to compare.
      if (!watchers.verifier || (watchers.player && !watchers.player->Playing())) return;
      if (watchers.verifier->Frame(watchers.pass(), form) != ReplayVerifier::Verdict::Same && !watchers.player)
        application.Terminate();
    };
  };
  return hooks;
}

// The recorder stands between the game and the window system it is given.
std::unique_ptr<ScriptRecorder> OpenRecorder(const CommandLine& line, UiHost& ui, bool startWindowed) {
  if (line.recordPath.empty()) return nullptr;
  auto recorder = std::make_unique<ScriptRecorder>(ui, line.recordPath, startWindowed, kGameExitItem);
  if (recorder->Failed()) throw std::runtime_error(recorder->Failure());
  return recorder;
}

// Writes the recording's end line; a write that failed anywhere in the
// recording, or its close, fails the run.
void FinishRecording(ScriptRecorder* recorder) {
  if (recorder && !recorder->Finish()) throw std::runtime_error(recorder->Failure());
}

Backend Through(ScriptRecorder* recorder, Backend& devices) {
  if (!recorder) return devices;
  return Backend{devices.clock, devices.screen, devices.audio, devices.input, devices.feedback, *recorder};
}

// The command line's choices over the player's stored ones, which the run
// keeps up to date.
GameOptions PlayerOptions(const CommandLine& line) {
  GameOptions game = ResolveOptions(line, ReadStoredChoices(TRegistry::ForCurrentUser));
  game.settings = TRegistry::ForCurrentUser;
  return game;
}

std::unique_ptr<TraceWriter> OpenTrace(const CommandLine& line, std::function<int()> pass) {
  if (line.tracePath.empty()) return nullptr;
  auto trace = std::make_unique<TraceWriter>(line.tracePath, std::move(pass));
  if (trace->Failed()) throw std::runtime_error(trace->Failure());
  return trace;
}

// Closes the trace; a write that failed anywhere in it, or its close, fails
// the run.
void FinishTrace(TraceWriter* trace) {
  if (trace && !trace->Close()) throw std::runtime_error(trace->Failure());
}

// What a replay of a recording came to, worded alike in both runs.
std::string Verdict(const std::string& path, const ReplayVerifier& verifier, bool same) {
  return same ? path + " played as recorded, " + std::to_string(verifier.FramesChecked()) + " frames checked"
              : path + " no longer plays as recorded: " + verifier.Failure();
}

int RunHeadless(const CommandLine& line) {
  std::vector<ScriptEvent> script;
  if (!line.scriptPath.empty()) script = LoadScript(line.scriptPath, GameScriptNames());
  GameOptions game = PlayerOptions(line);
  std::optional<ReplayVerifier> verifier;
  if (line.verify) {
    ReplayChecks checks = LoadReplayChecks(line.scriptPath);
    game.startWindowed = checks.windowed;
    verifier.emplace(std::move(checks));
  }
  HeadlessBackend backend(line.fps, std::move(script), std::cerr);
  if (line.frames) backend.Ui().SetPassLimit(*line.frames);
  for (const auto& [pass, path] : line.screenshots) backend.Ui().AddScreenshot(pass, path);

  const auto trace = OpenTrace(line, [&] { return backend.Ui().Pass(); });
  const auto recorder = OpenRecorder(line, backend.Devices().ui, game.startWindowed);
  RunHooks hooks =
      Watch({trace.get(), recorder.get(), verifier ? &*verifier : nullptr, nullptr, [&] { return backend.Ui().Pass(); }});
  hooks.started = [&](TApplication& application) {
    backend.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  Backend devices = Through(recorder.get(), backend.Devices());
  const int status = RunTheZibboRure(devices, game, hooks);
  FinishTrace(trace.get());
  FinishRecording(recorder.get());
  const auto notTaken = backend.Ui().ScreenshotsNotTaken();
  for (const auto& [pass, path] : notTaken)
    std::cerr << "zibbo-rure: no screenshot " << path << ": the run ended at pass " << backend.Ui().Pass()
              << ", before pass " << pass << '\n';
  if (verifier) {
    const bool same = verifier->Finish(backend.Ui().Pass());
    (same ? std::cout : std::cerr) << "zibbo-rure: " << Verdict(line.scriptPath, *verifier, same) << '\n';
    if (!same) return kReplayDiffers;
  }
  return notTaken.empty() ? status : kFailed;
}

// A recording watched in the game window: its keys and its checks.
struct WatchedRecording {
  std::vector<ScriptEvent> script;
  ReplayChecks checks;
};

std::optional<WatchedRecording> LoadRecording(const CommandLine& line) {
  if (line.replayPath.empty()) return std::nullopt;
  return WatchedRecording{LoadScript(line.replayPath, GameScriptNames()), LoadReplayChecks(line.replayPath)};
}

int RunWindowed(const CommandLine& line) {
  std::optional<WatchedRecording> recording = LoadRecording(line);
  GameOptions game = PlayerOptions(line);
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
    verifier.emplace(std::move(recording->checks));
    ScriptPlayer::Watcher watcher{[&] { report(true); }, [&](int factor) { screen.SetFactor(factor); }};
    player = std::make_unique<ScriptPlayer>(real.ui, real.input, std::move(recording->script), endPass, watcher);
  }
  UiHost& shown = player ? static_cast<UiHost&>(*player) : real.ui;
  const auto recorder = OpenRecorder(line, shown, game.startWindowed);
  UiHostFilter counted(recorder ? *recorder : shown);
  const auto trace = OpenTrace(line, [&] { return counted.Pass(); });
  InputDevices& input = player ? static_cast<InputDevices&>(*player) : real.input;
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
    return line.headless ? RunHeadless(line) : RunWindowed(line);
  } catch (const std::exception& error) {
    std::cerr << "zibbo-rure: " << error.what() << '\n';
    return kFailed;
  }
}
