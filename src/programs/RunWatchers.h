#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Backend.h"
#include "programs/CommandLine.h"
#include "programs/ReplayVerifier.h"
#include "programs/TraceWriter.h"
#include "replay/ScriptPlayer.h"
#include "replay/ScriptRecorder.h"
#include "shell/TheZibboRure.h"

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

RunHooks Watch(const FrameWatchers& watchers);

// The trace the command line asks for, or none.
std::unique_ptr<TraceWriter> OpenTrace(const CommandLine& line, std::function<int()> pass);
// Closes the trace; a write that failed anywhere in it, or its close, fails
// the run.
void FinishTrace(TraceWriter* trace);

// The recorder the command line asks for, standing between the game and the
// window system it is given, with the display mode and the stored choices
// the game starts with; none when it asks for none.
std::unique_ptr<ScriptRecorder> OpenRecorder(const CommandLine& line, UiHost& ui, InputDevices& input,
                                             const GameOptions& game);
// Writes the recording's end line; a write that failed anywhere in the
// recording, or its close, fails the run.
void FinishRecording(ScriptRecorder* recorder);

// Starts writing the run's outputs, once all of them could be opened: none
// is emptied before then. A failure fails the run.
void BeginOutputs(TraceWriter* trace, ScriptRecorder* recorder);

// The devices, with the recorder in place of their window system if there is one.
Backend Through(ScriptRecorder* recorder, Backend& devices);

// What a replay of a recording came to, worded alike in every run; where it
// parted, in a player's words on a line of its own, then in technical detail.
std::string Verdict(const std::string& path, const ReplayVerifier& verifier, bool same);
