#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/InputDevices.h"

// The keys the page reports held, by their physical code, so that a key
// that two places give (both Shift keys) stays down until both are up.
class WebKeyboard : public InputDevices {
 public:
  void Press(const std::string& code, int virtualKey) { held_[code] = virtualKey; }
  void Release(const std::string& code) { held_.erase(code); }
  // Lets go of every key (the page lost the focus); returns their codes.
  std::vector<int> ReleaseAll();
  bool KeyDown(int virtualKey) override;
  JoystickReading Joystick() override { return {}; }
  MouseReading Mouse() override { return {}; }

 private:
  std::map<std::string, int> held_;
};

// No rumble in the page: starting and stopping an effect do nothing, as
// with no device on the desktop.
class NoForceFeedback : public ForceFeedback {
 public:
  void Start(const ForceFeedbackEffect&) override {}
  void Stop(const ForceFeedbackEffect&) override {}
};
