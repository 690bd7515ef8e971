#pragma once
#include <functional>
#include <optional>

#include "components/TRegistry.h"
#include "platform/Backend.h"
#include "programs/CommandLine.h"
#include "replay/RecordingFile.h"
#include "replay/ScriptRecorder.h"
#include "shell/GameOptions.h"

// The game in a window, on a backend's real devices, as the desktop and the
// page both run it: played (with --record and --trace), or a recording
// watched (--replay), which the player may pause (F3) and fast-forward (a
// held Tab), which is checked frame by frame as it plays, and which says at
// its end whether it played as recorded before the game goes on in the
// player's hands.
struct WindowGame {
  std::optional<RecordingFile> recording;  // the one --replay names
  GameOptions options;                     // the recording's choices, or the player's
};

// What the command line asks the window for: the recording it names, read
// whole, with the choices it carries, or the player's own choices from the
// store.
WindowGame ChooseWindowGame(const CommandLine& line, const SettingsStore& store);

// What the window around the game shows of a recording, watched or made;
// each may be missing.
struct RecordingShown {
  // The watched recording paused (F3), or going on.
  std::function<void(bool paused)> paused;
  // The watched recording's last pass is over: whether it played as
  // recorded, told before the verdict's message box shows.
  std::function<void(bool playedAsRecorded)> ended;
  // The game is being recorded by this recorder, from before the game
  // starts; nullptr once the recording is finished.
  std::function<void(const ScriptRecorder* recorder)> recording;
};

// Runs it to its end.
// Returns the exit status: the game's own, or kReplayDiffers when the
// recording no longer played as recorded.
int RunInWindow(const CommandLine& line, WindowGame game, Backend& real, const RecordingShown& shown = {});
