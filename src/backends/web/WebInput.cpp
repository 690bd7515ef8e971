/*
 * Asks the page anew at each call, and merges a firing touch into the mouse's button bits.
 */
#include "backends/web/WebInput.h"

#include "backends/web/BrowserCalls.h"
#include "backends/web/PageControls.h"

JoystickReading WebInput::Joystick() { return JoystickOf(browser::ReadControls()); }

MouseReading WebInput::Mouse() {
  MouseReading reading = browser::ReadMouse();
  if (browser::TouchFires()) reading.buttons |= 1u;
  return reading;
}
