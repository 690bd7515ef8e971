#pragma once
#include <set>

#include "platform/InputDevices.h"

// Input held by a script: keys go down and up as its lines say; there is no
// joystick and no mouse movement.
class ScriptedInput : public InputDevices {
 public:
  void Press(int virtualKey) { held_.insert(virtualKey); }
  void Release(int virtualKey) { held_.erase(virtualKey); }
  bool KeyDown(int virtualKey) override { return held_.count(virtualKey) != 0; }
  JoystickReading Joystick() override { return {}; }
  MouseReading Mouse() override { return {}; }

 private:
  std::set<int> held_;
};
