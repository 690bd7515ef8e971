#pragma once
#include <functional>
#include <memory>

#include "platform/Backend.h"
#include "platform/ScriptRecorder.h"
#include "shell/CommandLine.h"
#include "shell/ReplayVerifier.h"
#include "shell/TheZibboRure.h"
#include "shell/TraceWriter.h"

// What looks at every frame of a run once it is drawn; each may be missing.
struct FrameWatchers {
  TraceWriter* trace = nullptr;
  ScriptRecorder* recorder = nullptr;
  ReplayVerifier* verifier = nullptr;
  std::function<int()> pass;  // the pass the frame runs in
};

RunHooks Watch(const FrameWatchers& watchers);

// The trace the command line asks for, or none.
std::unique_ptr<TraceWriter> OpenTrace(const CommandLine& line, std::function<int()> pass);

// The recorder the command line asks for, standing between the game and the
// window system it is given; none when it asks for none.
std::unique_ptr<ScriptRecorder> OpenRecorder(const CommandLine& line, UiHost& ui, bool startWindowed);

// The devices, with the recorder in place of their window system if there is one.
Backend Through(ScriptRecorder* recorder, Backend& devices);
