#pragma once
#include <deque>
#include <set>

#include "platform/InputDevices.h"

// Input held by a script: keys go down and up as its lines say, the mouse
// reads as its lines say, one line a look, and still once they are spent;
// there is no joystick.
class ScriptedInput : public InputDevices {
 public:
  void Press(int virtualKey) { held_.insert(virtualKey); }
  void Release(int virtualKey) { held_.erase(virtualKey); }
  void ReadMouseNext(const MouseReading& reading) { mouse_.push_back(reading); }
  bool KeyDown(int virtualKey) override { return held_.count(virtualKey) != 0; }
  JoystickReading Joystick() override { return {}; }
  MouseReading Mouse() override {
    if (mouse_.empty()) return {};
    const MouseReading next = mouse_.front();
    mouse_.pop_front();
    return next;
  }

 private:
  std::set<int> held_;
  std::deque<MouseReading> mouse_;
};
