#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "platform/InputDevices.h"
#include "platform/UiHostFilter.h"
#include "replay/Script.h"
#include "replay/ScriptedInput.h"

// Plays a recorded script back in a real window: until the pass the
// recording ends at, the script's lines are the keyboard, the menu, the
// focus, the mouse and the pad, pass for pass as they were recorded, and the
// player only watches. A dialog the game opens ends at once as the
// recording says, unseen, and one it says nothing of is cancelled.
// The watcher's F3 pauses the recording (the game's own pause would add
// passes the recording does not have), a held Tab asks for four times the
// speed, and what does not change play goes through: F4, Esc and Alt+Enter
// switch the display, the window can be closed. At the end the game goes on
// in the player's hands, keys, gamepad and mouse.
class ScriptPlayer : public UiHostFilter, public InputDevices {
 public:
  struct Watcher {
    std::function<void()> ended;             // the recording's last pass is over
    std::function<void(int factor)> speed;   // play at factor times the speed
    std::function<void(bool paused)> paused;  // paused, or going on again
  };
  ScriptPlayer(UiHost& ui, InputDevices& player, std::vector<ScriptEvent> script, int endPass, Watcher watcher);

  bool Playing() const { return playing_; }
  int EndPass() const { return endPass_; }

  std::optional<UiEvent> PollEvent() override;
  void ShowDialog(Dialog& dialog) override;
  using UiHostFilter::EndPass;

  bool KeyDown(int virtualKey) override { return playing_ ? keys_.KeyDown(virtualKey) : player_.KeyDown(virtualKey); }
  JoystickReading Joystick() override { return playing_ ? keys_.Joystick() : player_.Joystick(); }
  MouseReading Mouse() override;

 private:
  // What of the watcher's own input reaches the game while the recording plays.
  bool PassesThrough(const UiEvent& event);
  void Finish();
  void Pause(bool paused);

  InputDevices& player_;
  ScriptedInput keys_;
  std::vector<ScriptEvent> script_;
  std::size_t next_ = 0;
  std::deque<UiEvent> pending_;
  int endPass_;
  Watcher watcher_;
  bool playing_ = true;
  bool paused_ = false;
};
