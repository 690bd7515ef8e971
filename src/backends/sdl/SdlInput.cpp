#include "backends/sdl/SdlInput.h"

#include <SDL.h>

#include <utility>

bool SdlInput::OverGame(Uint32 windowId) const {
  if (!window_.Exists() || windowId != window_.Id()) return false;
  // The menu bar and an open menu keep the pointer to themselves.
  const SdlMenuBar* bar = window_.MenuBar();
  return !(window_.MenuBarShown() && bar && bar->WantsMouse());
}

namespace {

// Input state bits 4, 5 and 6 follow the left, right and middle buttons.
std::uint32_t MouseButtonBit(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1u;
    case SDL_BUTTON_RIGHT: return 2u;
    case SDL_BUTTON_MIDDLE: return 4u;
    default: return 0u;
  }
}

}  // namespace

// The buttons are followed by their events: a button pressed over the game
// holds until it is let go anywhere, or the window loses the focus.
void SdlInput::Observe(const SDL_Event& event) {
  gamepad_.Observe(event);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (OverGame(event.motion.windowID)) {
        dx_ += event.motion.xrel;
        dy_ += event.motion.yrel;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (OverGame(event.button.windowID)) buttons_ |= MouseButtonBit(event.button.button);
      break;
    case SDL_MOUSEBUTTONUP:
      buttons_ &= ~MouseButtonBit(event.button.button);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) buttons_ = 0;
      break;
    default:
      break;
  }
}

bool SdlInput::KeyDown(int virtualKey) {
  int count = 0;
  const Uint8* state = SDL_GetKeyboardState(&count);
  for (SDL_Scancode scancode : keys_.Scancodes(virtualKey))
    if (scancode < count && state[scancode]) return true;
  return false;
}

JoystickReading SdlInput::Joystick() { return gamepad_.Read(); }

MouseReading SdlInput::Mouse() {
  MouseReading reading;
  reading.dx = std::exchange(dx_, 0);
  reading.dy = std::exchange(dy_, 0);
  reading.buttons = buttons_;
  return reading;
}
