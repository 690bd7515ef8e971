#pragma once
#include <SDL.h>

#include <stdexcept>
#include <string>
#include <vector>

// A gamepad that exists only inside SDL: the test plugs it in and pulls it
// out, moves its left stick and presses its buttons, and its rumble
// callback records every strength SDL hands its motors, and when by SDL's
// clock. It has no haptic device, as most pads on Linux have none.
class VirtualPad {
 public:
  struct Motors {
    Uint16 low, high;
    bool operator==(const Motors&) const = default;
  };

  // A, B, X, Y, back, guide, start, the sticks, the shoulders, the d-pad,
  // misc and four paddles: every button SDL maps on a virtual pad (it maps
  // no touchpad there).
  static constexpr int kButtons = SDL_CONTROLLER_BUTTON_TOUCHPAD;

  VirtualPad() {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = SDL_CONTROLLER_AXIS_MAX;
    description.nbuttons = kButtons;
    description.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
    description.button_mask = (1u << kButtons) - 1;
    description.name = "Virtual pad";
    description.userdata = this;
    description.Rumble = [](void* pad, Uint16 low, Uint16 high) {
      auto& self = *static_cast<VirtualPad*>(pad);
      self.rumbles.push_back({low, high});
      self.lastRumbleTick = SDL_GetTicks();
      return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&description);
    if (index < 0) throw std::runtime_error(std::string("no virtual pad: ") + SDL_GetError());
    handle_ = SDL_JoystickOpen(index);
    if (!handle_) throw std::runtime_error(std::string("cannot open the virtual pad: ") + SDL_GetError());
    id_ = SDL_JoystickInstanceID(handle_);
  }
  ~VirtualPad() { Pull(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Out of its socket, as if the cable were pulled.
  void Pull() {
    if (!handle_) return;
    SDL_JoystickClose(handle_);
    handle_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks(); ++index)
      if (SDL_JoystickGetDeviceInstanceID(index) == id_) SDL_JoystickDetachVirtual(index);
  }

  // SDL takes what is set here at its next look at the joysticks (its
  // event pump).
  void Stick(Sint16 x, Sint16 y) {
    SDL_JoystickSetVirtualAxis(handle_, SDL_CONTROLLER_AXIS_LEFTX, x);
    SDL_JoystickSetVirtualAxis(handle_, SDL_CONTROLLER_AXIS_LEFTY, y);
  }
  void Button(int button, bool down) { SDL_JoystickSetVirtualButton(handle_, button, down ? 1 : 0); }

  // What the motors were last told, (0, 0) before anything.
  Motors LastRumble() const { return rumbles.empty() ? Motors{0, 0} : rumbles.back(); }

  std::vector<Motors> rumbles;
  Uint32 lastRumbleTick = 0;

 private:
  SDL_Joystick* handle_ = nullptr;
  SDL_JoystickID id_ = -1;
};
