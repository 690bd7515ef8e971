#pragma once
#include <functional>

#include "backends/headless/HeadlessBackend.h"
#include "programs/CommandLine.h"

// Exit statuses of a run beside the game's own: one that failed (bad input,
// a write that failed, a screenshot never taken), and a replay that no
// longer plays as recorded.
inline constexpr int kFailed = 2;
inline constexpr int kReplayDiffers = 3;

// What a caller adds to a headless run, each optional. before sees the
// backend before the run starts, to watch its passes (screenshots, a web
// page's canvas). after sees it once the game has ended and says whether the
// run gave all that was asked of it; when not, the run fails, unless a
// replay that differs says more.
struct HeadlessHooks {
  std::function<void(HeadlessBackend&)> before;
  std::function<bool(HeadlessBackend&)> after;
};

// Runs the game on the headless backend as the command line asks, over the
// player's choices in store (a replay's over what its recording carries,
// with store never touched): its script, pass limit, trace, recording and
// replay check. Writes the replay's verdict to standard output or error.
int RunHeadless(const CommandLine& line, const SettingsStore& store, const HeadlessHooks& hooks = {});
