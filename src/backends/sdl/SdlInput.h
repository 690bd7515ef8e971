#pragma once
#include <SDL_events.h>

#include "backends/sdl/SdlGameWindow.h"
#include "backends/sdl/SdlGamepad.h"
#include "backends/sdl/SdlKeyMap.h"
#include "platform/InputDevices.h"

// What the input component polls: the keyboard's state, the gamepad, and
// the mouse's motion over the game window since the last reading.
class SdlInput : public InputDevices {
 public:
  SdlInput(const SdlKeyMap& keys, SdlGamepad& gamepad, SdlGameWindow& window)
      : keys_(keys), gamepad_(gamepad), window_(window) {}

  // Mouse motion and buttons and gamepad hot-plug, from the event queue.
  void Observe(const SDL_Event& event);

  bool KeyDown(int virtualKey) override;
  JoystickReading Joystick() override;
  MouseReading Mouse() override;

 private:
  bool OverGame(Uint32 windowId) const;

  const SdlKeyMap& keys_;
  SdlGamepad& gamepad_;
  SdlGameWindow& window_;
  int dx_ = 0, dy_ = 0;
  std::uint32_t buttons_ = 0;  // as MouseReading::buttons
};
