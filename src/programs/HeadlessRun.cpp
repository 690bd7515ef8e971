/*
 * Plays one run without a window: it loads the script or recording, settles the options, builds
 * the backend, connects the outputs and the replay check, and runs the game to its end. The
 * backend's pass count is shared by the trace, the watchers and the final check.
 */
#include "programs/HeadlessRun.h"

#include <iostream>
#include <optional>

#include "programs/PlayerOptions.h"
#include "programs/RunWatchers.h"
#include "replay/RecordingFile.h"
#include "shell/ScriptedNames.h"

int RunHeadless(const CommandLine& line, const SettingsStore& store, const HeadlessHooks& hooks) {
  std::vector<ScriptEvent> script;
  std::optional<ReplayChecks> checks;
  if (line.verify) {
    RecordingFile recording = LoadRecordingFile(line.scriptPath, GameScriptNames());
    script = std::move(recording.script);
    checks = std::move(recording.checks);
  } else if (!line.scriptPath.empty()) {
    script = LoadScript(line.scriptPath, GameScriptNames());
  }
  // A plain script plays with the player's settings and keeps what it
  // changes; a replay, only with what its recording carries.
  GameOptions game = checks ? ReplayOptions(line, *checks, line.scriptPath) : PlayerOptions(line, store);
  std::optional<ReplayVerifier> verifier;
  if (checks) {
    // The windowed flag and the options above must be read before the next line moves the contents
    // of checks into the verifier.
    game.startWindowed = checks->windowed;
    verifier.emplace(std::move(*checks), line.fps);
  }
  HeadlessBackend backend(line.fps, std::move(script), std::cerr);
  if (verifier) backend.Ui().PlayRecording();
  if (line.frames) backend.Ui().SetPassLimit(*line.frames);
  if (hooks.before) hooks.before(backend);

  const auto trace = OpenTrace(line, [&] { return backend.Ui().Pass(); });
  const auto recorder = OpenRecorder(line, backend.Devices().ui, backend.Devices().input, game);
  BeginOutputs(trace.get(), recorder.get());
  RunHooks run =
      Watch({trace.get(), recorder.get(), verifier ? &*verifier : nullptr, nullptr, [&] { return backend.Ui().Pass(); }});
  // Holds references to backend and trace, which therefore have to live until the game returns.
  run.started = [&](TApplication& application) {
    backend.Attach(application.Events);
    if (trace) application.Events.Enable();
  };
  Backend devices = Through(recorder.get(), backend.Devices());
  const int status = RunTheZibboRure(devices, game, run);
  FinishTrace(trace.get());
  FinishRecording(recorder.get());
  // Called before the verdict but weighed after it, so a replay that differs returns 3 even if the
  // hook reports something lacking. Without a hook the run counts as complete.
  const bool complete = !hooks.after || hooks.after(backend);
  if (verifier) {
    const bool same = verifier->Finish(backend.Ui().Pass());
    (same ? std::cout : std::cerr) << "zibbo-rure: " << Verdict(line.scriptPath, *verifier, same) << '\n';
    if (!same) return kReplayDiffers;
  }
  return complete ? status : kFailed;
}
