#pragma once
#include "backends/web/WebKeyboard.h"
#include "platform/InputDevices.h"

// What the game polls in the page: the keys the page reported, the first
// pad of the Gamepad API, the mouse over the picture and the touch controls
// on it. A thumb steers as a stick does and a touch that fires holds the
// mouse's first button, which fires whatever the pad's fire button is.
class WebInput : public InputDevices {
 public:
  explicit WebInput(const WebKeyboard& keyboard) : keyboard_(keyboard) {}
  bool KeyDown(int virtualKey) override { return keyboard_.KeyDown(virtualKey); }
  JoystickReading Joystick() override;
  MouseReading Mouse() override;

 private:
  const WebKeyboard& keyboard_;
};
