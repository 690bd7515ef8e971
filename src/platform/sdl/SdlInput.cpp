/*
 * Answers the game's questions about keys, gamepad and mouse from SDL's state. Observe must see
 * the events as they arrive, because mouse motion is summed there until Mouse hands it over; keys
 * and mouse buttons are read at the moment of asking.
 */
#include "platform/sdl/SdlInput.h"

#include <SDL.h>

#include <utility>

bool SdlInput::OverGame(Uint32 windowId) const {
  if (!window_.Exists() || windowId != window_.Id()) return false;
  // The menu bar and an open menu keep the pointer to themselves.
  const SdlMenuBar* bar = window_.MenuBar();
  return !(window_.MenuBarShown() && bar && bar->WantsMouse());
}

void SdlInput::Observe(const SDL_Event& event) {
  gamepad_.Observe(event);
  if (event.type == SDL_MOUSEMOTION && OverGame(event.motion.windowID)) {
    dx_ += event.motion.xrel;
    dy_ += event.motion.yrel;
  }
}

bool SdlInput::KeyDown(int virtualKey) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  // One virtual key may stand for several scancodes, and any of them held counts.
  for (SDL_Scancode scancode : keys_.Scancodes(virtualKey))
    if (scancode < count && state[scancode]) return true;
  return false;
}

JoystickReading SdlInput::Joystick() { return gamepad_.Read(); }

MouseReading SdlInput::Mouse() {
  MouseReading reading;
  // Reading empties the sums, so each movement is reported once, even when the buttons below are
  // withheld.
  reading.dx = std::exchange(dx_, 0);
  reading.dy = std::exchange(dy_, 0);
  SDL_Window* focus = SDL_GetMouseFocus();
  if (!focus || !OverGame(SDL_GetWindowID(focus))) return reading;
  const Uint32 buttons = SDL_GetMouseState(nullptr, nullptr);
  if (buttons & SDL_BUTTON_LMASK) reading.buttons |= 1u;
  if (buttons & SDL_BUTTON_RMASK) reading.buttons |= 2u;
  if (buttons & SDL_BUTTON_MMASK) reading.buttons |= 4u;
  return reading;
}
