#pragma once
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <SDL_joystick.h>

#include "platform/InputDevices.h"

// The first game controller, or failing one the first joystick SDL knows
// only raw. Plugging devices in and out is followed as it happens.
class SdlGamepad {
 public:
  SdlGamepad();
  ~SdlGamepad();
  SdlGamepad(const SdlGamepad&) = delete;
  SdlGamepad& operator=(const SdlGamepad&) = delete;

  // Device added and removed events.
  void Observe(const SDL_Event& event);
  JoystickReading Read() const;
  // The open device as a joystick, for its haptics and rumble; null when
  // none is open.
  SDL_Joystick* Joystick() const;

 private:
  void OpenFirst();
  void Close();
  JoystickReading ReadController() const;
  JoystickReading ReadJoystick() const;

  bool started_ = false;
  SDL_GameController* controller_ = nullptr;
  SDL_Joystick* joystick_ = nullptr;  // only when the device is no game controller
};
