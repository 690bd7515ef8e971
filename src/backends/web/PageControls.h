#pragma once
#include <cstdint>

#include "platform/InputDevices.h"

// What the page's pad and touch controls hold when the game looks.
struct PageControls {
  // The first pad of the Gamepad API's standard mapping: its left stick's
  // x and y and its right stick's x, from -32768 to 32767, and its buttons
  // by the mapping's numbers (bit k: button k).
  bool padConnected = false;
  int padX = 0, padY = 0, padZ = 0;
  std::uint32_t padButtons = 0;
  // The steering thumb on the canvas, as a stick from -32767 to 32767 on
  // each axis; 0, 0 when none steers.
  int touchX = 0, touchY = 0;
};

// The controls as the desktop reads an SDL game controller: the stick or
// the d-pad steers and each button holds the bit of SDL's button of that
// place (A, B, X, Y, Back, Guide, Start, the sticks, the shoulders). A
// steering thumb steers as a stick of its own, over the pad's.
JoystickReading JoystickOf(const PageControls& controls);
