#pragma once
#include <array>
#include <cstdint>

struct JoystickReading {
  bool connected = false;
  int x = 0, y = 0, z = 0;       // raw axes, -32768 to 32767
  std::uint32_t buttons = 0;     // bit k: button k held
};

struct MouseReading {
  int dx = 0, dy = 0;            // motion since the previous reading
  std::uint32_t buttons = 0;     // bit 0: button 1, bit 1: button 2, bit 2: button 3
};

// The devices the input component polls. Keys are Windows virtual-key codes.
class InputDevices {
 public:
  virtual ~InputDevices() = default;
  virtual bool KeyDown(int virtualKey) = 0;
  virtual JoystickReading Joystick() = 0;
  virtual MouseReading Mouse() = 0;
};

struct ForceFeedbackEffect;

// Rumble and haptics. With no device, starting and stopping do nothing.
class ForceFeedback {
 public:
  virtual ~ForceFeedback() = default;
  virtual void Start(const ForceFeedbackEffect& effect) = 0;
  virtual void Stop(const ForceFeedbackEffect& effect) = 0;
};
