#pragma once
#include <functional>

#include "components/TApplication.h"
#include "platform/Backend.h"
#include "shell/GameOptions.h"

class TMainForm;

// Lets a caller watch a run: the trace of a headless run hooks in here.
struct RunHooks {
  std::function<void(TApplication&)> started;
  std::function<void(TApplication&, TMainForm&)> gameWindowCreated;
};

// The program: the loading screen, the hidden options dialog, then the
// message loop until the application ends. Returns the exit status.
int RunTheZibboRure(Backend& backend, const GameOptions& options, const RunHooks& hooks = {});
