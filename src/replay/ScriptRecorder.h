#pragma once
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "files/OutputFile.h"
#include "platform/InputDevices.h"
#include "platform/UiHostFilter.h"
#include "replay/ReplayChecks.h"

// Stands between the application and a real window system and writes what
// the player does as a script that a headless run replays: keys held and
// released, characters typed, menu commands, what the game read from the
// mouse and the pad, how each dialog ended, focus changes and the end, each
// at the pass of the message loop it came in. With it go the game's
// own checks (ReplayChecks.h): a digest of every frame and the state at the
// end, so the replay can tell where it stops playing the same.
class ScriptRecorder : public UiHostFilter, public InputDevices {
 public:
  // input: the devices the game reads through the recorder. choices: the
  // stored choices the run plays with that a replay must play with too.
  // exitItem: the menu item that ends the game, which stands for the window
  // closing or the session ending.
  ScriptRecorder(UiHost& inner, InputDevices& input, const std::string& path, bool startWindowed,
                 const std::vector<RecordedChoice>& choices, std::string exitItem);
  // Empties the file and starts writing it, once the run's every output is
  // open (OutputFile::Begin); false when that failed.
  bool Begin() { return out_.Begin(); }
  bool Failed() const { return out_.Failed(); }
  // "cannot write FILE: reason" once a write failed.
  std::string Failure() const { return out_.Failure(); }

  // What the frame that runs in this pass left: its digest, and its state in
  // words for the end line.
  void CheckFrame(std::uint32_t digest, std::string state);
  // Writes the end line (the pass the run ended at and its last frame's
  // state) and closes the file; false when that or any write failed.
  bool Finish();
  // The lines that would end the recording were the player to end the game
  // here with the menu's exit, after the last pass whose checks are
  // written, unwritten: with what the file holds, a recording of the game
  // so far that verifies to here, while this one goes on. Asked in the
  // middle of a pass too (the window system may hand over its turn anywhere
  // in one), and at its end.
  std::string EndingHere() const;

  std::optional<UiEvent> PollEvent() override;
  // The dialog's ending, at the pass it opened in, after the menu command
  // that opened it; and the release of each key let go while it had the keys.
  void ShowDialog(Dialog& dialog) override;
  void EndPass(bool ranFrame) override;

  // The keys the recording holds down: a key the game got no key-down of
  // (one pressed while a dialog had the keys, and still held) is up to the
  // game, as it is to a replay.
  bool KeyDown(int virtualKey) override { return held_.count(virtualKey) != 0; }
  JoystickReading Joystick() override;
  MouseReading Mouse() override;

  // The script line for an event at a pass; empty when a script has no words for it.
  std::string LineFor(const UiEvent& event, int pass);

 private:
  InputDevices& input_;
  OutputFile out_;
  std::string exitItem_;
  ReplayCheckWriter checks_{out_};
  std::optional<std::uint32_t> frameDigest_;
  std::string lastState_;
  // The passes whose checks are written, and lastState_ as the last of them left it.
  int passesOver_ = 0;
  std::string passedState_;
  std::set<int> held_;  // keys recorded as held
  // What the game read from the mouse and the pad in this pass.
  std::vector<MouseReading> mouse_;
  std::vector<JoystickReading> pad_;
};
