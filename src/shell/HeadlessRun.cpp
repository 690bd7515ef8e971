/*
 * Builds a headless backend from the command line, hangs the optional trace, recorder and replay
 * check on one set of run hooks, and plays the game through them. The caller gets the game's own
 * status back, except when the replay check fails. The two caller hooks bracket the run, and the
 * verdict comes last.
 */
#include "shell/HeadlessRun.h"

#include <iostream>
#include <optional>

#include "shell/RunWatchers.h"
#include "shell/ScriptedNames.h"

int RunHeadless(const CommandLine& line, const HeadlessHook& before, const HeadlessHook& after) {
  std::vector<ScriptEvent> script;
  if (!line.scriptPath.empty()) script = LoadScript(line.scriptPath, GameScriptNames());
  GameOptions game = line.game;
  std::optional<ReplayVerifier> verifier;
  // A replay starts in the display mode its checks name, whatever the command line chose.
  if (line.verify) {
    ReplayChecks checks = LoadReplayChecks(line.scriptPath);
    game.startWindowed = checks.windowed;
    verifier.emplace(std::move(checks));
  }
  HeadlessBackend backend(line.fps, std::move(script), std::cerr);
  if (line.frames) backend.Ui().SetPassLimit(*line.frames);
  if (before) before(backend);

  const auto trace = OpenTrace(line, [&] { return backend.Ui().Pass(); });
  const auto recorder = OpenRecorder(line, backend.Devices().ui, game.startWindowed);
  RunHooks hooks = Watch({trace.get(), recorder.get(), verifier ? &*verifier : nullptr, [&] { return backend.Ui().Pass(); }});
  // The event log belongs to the application, which is first reachable here, so the backend and
  // the trace join it now.
  hooks.started = [&](TApplication& application) {
    backend.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  Backend devices = Through(recorder.get(), backend.Devices());
  const int status = RunTheZibboRure(devices, game, hooks);
  if (recorder) recorder->Finish();
  if (after) after(backend);
  if (!verifier) return status;
  if (!verifier->Finish(backend.Ui().Pass())) {
    std::cerr << "zibbo-rure: " << line.scriptPath << " no longer plays as recorded: " << verifier->Failure() << '\n';
    return kReplayDiffers;
  }
  std::cout << "zibbo-rure: " << line.scriptPath << " played as recorded, " << verifier->FramesChecked()
            << " frames checked\n";
  return status;
}
