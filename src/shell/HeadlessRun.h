#pragma once
#include <functional>

#include "platform/headless/HeadlessBackend.h"
#include "shell/CommandLine.h"

// Exit status of a replay that no longer plays as recorded.
inline constexpr int kReplayDiffers = 3;

// Runs the game on the headless backend as the command line asks: its
// script, pass limit, trace, recording and replay check. before sees the
// backend before the run starts, to watch its passes (screenshots, a web
// page's canvas), after once the game has ended. Writes the replay's
// verdict to standard output or error.
using HeadlessHook = std::function<void(HeadlessBackend&)>;
int RunHeadless(const CommandLine& line, const HeadlessHook& before = {}, const HeadlessHook& after = {});
