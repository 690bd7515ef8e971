/*
 * Hangs the trace, the recorder and the replay check onto a run as one callback after each drawn
 * frame, and takes the two output files through their life around it. The order is to open both,
 * call BeginOutputs, run the game with the hooks from Watch, then finish each. Opening, beginning
 * and finishing report failure by throwing, while a failure during the run asks the application to
 * terminate. A null pointer stands for an output nobody asked for, and every function here accepts
 * it.
 */
#include "programs/RunWatchers.h"

#include <stdexcept>

#include "core/PlayState.h"
#include "shell/MainForm.h"
#include "shell/RecordedChoices.h"
#include "shell/ScriptedNames.h"

RunHooks Watch(const FrameWatchers& watchers) {
  RunHooks hooks;
  // The watchers are copied, since callers may pass a temporary, but the objects they point to
  // must outlive the run.
  hooks.gameWindowCreated = [watchers](TApplication& application, TMainForm& form) {
    form.AfterEachFrame([&application, &form, watchers] {
      // A trace or recording that cannot be written has nothing left to
      // keep: the run ends, and says why.
      if (watchers.trace && !watchers.trace->WriteFrame(form)) application.Terminate();
      if (watchers.recorder) {
        watchers.recorder->CheckFrame(FrameDigest(form), StateInWords(Play));
        if (watchers.recorder->Failed()) application.Terminate();
      }
      // Past the first difference, or past the end of a recording cut short,
      // there is nothing left to compare.
      if (!watchers.verifier || (watchers.player && !watchers.player->Playing())) return;
      // The frame is compared first, so a watched recording is still checked. Without a player,
      // RecordingOver ends the run just as Differs does.
      if (watchers.verifier->Frame(watchers.pass(), form) != ReplayVerifier::Verdict::Same && !watchers.player)
        application.Terminate();
    });
  };
  return hooks;
}

std::unique_ptr<TraceWriter> OpenTrace(const CommandLine& line, std::function<int()> pass) {
  if (line.tracePath.empty()) return nullptr;
  auto trace = std::make_unique<TraceWriter>(line.tracePath, std::move(pass));
  if (trace->Failed()) throw std::runtime_error(trace->Failure());
  return trace;
}

void FinishTrace(TraceWriter* trace) {
  if (trace && !trace->Close()) throw std::runtime_error(trace->Failure());
}

std::unique_ptr<ScriptRecorder> OpenRecorder(const CommandLine& line, UiHost& ui, InputDevices& input,
                                             const GameOptions& game) {
  if (line.recordPath.empty()) return nullptr;
  auto recorder = std::make_unique<ScriptRecorder>(ui, input, line.recordPath, game.startWindowed,
                                                   ChoicesToRecord(game), kGameExitItem);
  if (recorder->Failed()) throw std::runtime_error(recorder->Failure());
  return recorder;
}

void FinishRecording(ScriptRecorder* recorder) {
  if (recorder && !recorder->Finish()) throw std::runtime_error(recorder->Failure());
}

void BeginOutputs(TraceWriter* trace, ScriptRecorder* recorder) {
  if (trace && !trace->Begin()) throw std::runtime_error(trace->Failure());
  if (recorder && !recorder->Begin()) throw std::runtime_error(recorder->Failure());
}

Backend Through(ScriptRecorder* recorder, Backend& devices) {
  if (!recorder) return devices;
  // The recorder fills two places, the input devices and the UI host, so it sees both sides of
  // what it records.
  return Backend{devices.clock, devices.screen, devices.audio, *recorder, devices.feedback, *recorder};
}

std::string Verdict(const std::string& path, const ReplayVerifier& verifier, bool same) {
  return same ? path + " played as recorded, " + std::to_string(verifier.FramesChecked()) + " frames checked"
              : verifier.Parting() + "\n" + path + " no longer plays as recorded: " + verifier.Failure();
}
