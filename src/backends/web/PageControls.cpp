#include "backends/web/PageControls.h"

#include <array>

namespace {

constexpr int kAxisMin = -32768, kAxisMax = 32767;

// The standard mapping's d-pad buttons.
enum StandardButton { kUp = 12, kDown = 13, kLeft = 14, kRight = 15 };

// SDL's game controller button at each place of the standard mapping; -1
// where SDL has an axis (the triggers) or a d-pad direction instead.
constexpr std::array<int, 17> kSdlButtonOfStandard = {
    0,   // A
    1,   // B
    2,   // X
    3,   // Y
    9,   // left shoulder
    10,  // right shoulder
    -1,  // left trigger
    -1,  // right trigger
    4,   // back
    6,   // start
    7,   // left stick
    8,   // right stick
    -1, -1, -1, -1,  // the d-pad
    5,   // guide
};

bool Held(std::uint32_t buttons, int button) { return (buttons >> button & 1u) != 0; }

}  // namespace

JoystickReading JoystickOf(const PageControls& controls) {
  JoystickReading reading;
  if (controls.padConnected) {
    reading.connected = true;
    reading.x = controls.padX;
    reading.y = controls.padY;
    reading.z = controls.padZ;
    const std::uint32_t held = controls.padButtons;
    if (Held(held, kLeft)) reading.x = kAxisMin;
    if (Held(held, kRight)) reading.x = kAxisMax;
    if (Held(held, kUp)) reading.y = kAxisMin;
    if (Held(held, kDown)) reading.y = kAxisMax;
    for (std::size_t button = 0; button < kSdlButtonOfStandard.size(); ++button)
      if (kSdlButtonOfStandard[button] >= 0 && Held(held, int(button)))
        reading.buttons |= 1u << kSdlButtonOfStandard[button];
  }
  if (controls.touchX != 0 || controls.touchY != 0) {
    reading.connected = true;
    reading.x = controls.touchX;
    reading.y = controls.touchY;
  }
  return reading;
}
