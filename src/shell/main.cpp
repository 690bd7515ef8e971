#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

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

constexpr int kReplayDiffers = 3;

// What looks at every frame of a run once it is drawn; each may be missing.
struct FrameWatchers {
  TraceWriter* trace = nullptr;
  ScriptRecorder* recorder = nullptr;
  ReplayVerifier* verifier = nullptr;
  std::function<int()> pass;  // the pass the frame runs in
};

RunHooks Watch(const FrameWatchers& watchers) {
  RunHooks hooks;
  hooks.gameWindowCreated = [watchers](TApplication& application, TMainForm& form) {
    auto frame = form.DXTimer.OnTimer;
    form.DXTimer.OnTimer = [&application, &form, frame, watchers](int lag) {
      frame(lag);
      if (watchers.trace) watchers.trace->WriteFrame(form);
      if (watchers.recorder) watchers.recorder->CheckFrame(FrameDigest(form), StateInWords(Play));
      // Past the first difference, or past the end of a recording cut short,
      // there is nothing left to compare.
      if (watchers.verifier && watchers.verifier->Frame(watchers.pass(), form) != ReplayVerifier::Verdict::Same)
        application.Terminate();
    };
  };
  return hooks;
}

// The recorder stands between the game and the window system it is given.
std::unique_ptr<ScriptRecorder> OpenRecorder(const CommandLine& line, UiHost& ui, bool startWindowed) {
  if (line.recordPath.empty()) return nullptr;
  auto recorder = std::make_unique<ScriptRecorder>(ui, line.recordPath, startWindowed, kGameExitItem);
  if (!recorder->Good()) throw std::runtime_error("cannot write " + line.recordPath);
  return recorder;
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

  std::unique_ptr<TraceWriter> trace;
  if (!line.tracePath.empty()) {
    trace = std::make_unique<TraceWriter>(line.tracePath, [&] { return backend.Ui().Pass(); });
    if (!trace->Good()) throw std::runtime_error("cannot write " + line.tracePath);
  }
  const auto recorder = OpenRecorder(line, backend.Devices().ui, game.startWindowed);
  RunHooks hooks = Watch({trace.get(), recorder.get(), verifier ? &*verifier : nullptr, [&] { return backend.Ui().Pass(); }});
  hooks.started = [&](TApplication& application) {
    backend.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  Backend devices = Through(recorder.get(), backend.Devices());
  const int status = RunTheZibboRure(devices, game, hooks);
  if (recorder) recorder->Finish();
  if (!verifier) return status;
  if (!verifier->Finish(backend.Ui().Pass())) {
    std::cerr << "zibbo-rure: " << line.scriptPath << " no longer plays as recorded: " << verifier->Failure() << '\n';
    return kReplayDiffers;
  }
  std::cout << "zibbo-rure: " << line.scriptPath << " played as recorded, " << verifier->FramesChecked()
            << " frames checked\n";
  return status;
}

int RunWindowed(const CommandLine& line) {
  const GameOptions game = PlayerOptions(line);
  SdlBackend backend(SdlOptions{game.scale, line.fps});
  const auto recorder = OpenRecorder(line, backend.Devices().ui, game.startWindowed);
  Backend devices = Through(recorder.get(), backend.Devices());
  const int status =
      RunTheZibboRure(devices, game, Watch({nullptr, recorder.get(), nullptr, [&] { return recorder->Pass(); }}));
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
    return line.headless ? RunHeadless(line) : RunWindowed(line);
  } catch (const std::exception& error) {
    std::cerr << "zibbo-rure: " << error.what() << '\n';
    return 2;
  }
}
