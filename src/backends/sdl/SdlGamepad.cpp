/*
 * Keeps at most one device open, as controller_ or else as the raw joystick_, and turns its
 * present state into a JoystickReading. The constructor starts SDL's game controller subsystem and
 * tries a first open; after that Observe follows device events, closing the open device when it is
 * removed and looking for a replacement. Read polls whichever handle is set, and both ways of
 * reading fold direction presses into the axes.
 */
#include "backends/sdl/SdlGamepad.h"

#include <SDL.h>

#include "backends/sdl/SdlSession.h"

namespace {

constexpr int kAxisMin = -32768, kAxisMax = 32767;

// Pads steer with the d-pad as often as with the stick; the original read a
// pad's d-pad as its axes too.
void FoldDirections(JoystickReading& reading, bool left, bool right, bool up, bool down) {
  // A held direction replaces the stick's value on its axis: with x at 5000 and left held, x
  // becomes -32768 and y stays as read. Of two opposite directions the later line wins, so right
  // beats left and down beats up.
  if (left) reading.x = kAxisMin;
  if (right) reading.x = kAxisMax;
  if (up) reading.y = kAxisMin;
  if (down) reading.y = kAxisMax;
}

// Relies on SDL numbering the d-pad buttons in a row: up, down, left, right.
bool IsDirection(int button) { return button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; }

}  // namespace

SdlGamepad::SdlGamepad() {
  started_ = TryStartSubsystem(SDL_INIT_GAMECONTROLLER);
  OpenFirst();
}

SdlGamepad::~SdlGamepad() {
  // The device has to be closed while its subsystem is still running.
  Close();
  if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlGamepad::OpenFirst() {
  // One controller can announce itself as a joystick and as a controller; the second event finds
  // it open and ends here.
  if (!started_ || Joystick()) return;
  const int count = SDL_NumJoysticks();
  for (int i = 0; i < count && !controller_; ++i)
    if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
  // Reached with controller_ still null only when no controller opened, so a controller at index 1
  // is preferred to a plain joystick at index 0.
  for (int i = 0; i < count && !controller_ && !joystick_; ++i) joystick_ = SDL_JoystickOpen(i);
}

void SdlGamepad::Close() {
  if (controller_) SDL_GameControllerClose(controller_);
  if (joystick_) SDL_JoystickClose(joystick_);
  controller_ = nullptr;
  joystick_ = nullptr;
}

SDL_Joystick* SdlGamepad::Joystick() const {
  return controller_ ? SDL_GameControllerGetJoystick(controller_) : joystick_;
}

void SdlGamepad::Observe(const SDL_Event& event) {
  switch (event.type) {
    case SDL_JOYDEVICEADDED:
    case SDL_CONTROLLERDEVICEADDED:
      OpenFirst();
      break;
    case SDL_JOYDEVICEREMOVED:
    case SDL_CONTROLLERDEVICEREMOVED: {
      const SDL_JoystickID removed = event.type == SDL_JOYDEVICEREMOVED ? event.jdevice.which : event.cdevice.which;
      // Removal events carry instance ids, so the removal of some other device leaves the open one
      // alone.
      if (SDL_Joystick* open = Joystick(); open && SDL_JoystickInstanceID(open) == removed) {
        Close();
        OpenFirst();
      }
      break;
    }
    default:
      break;
  }
}

JoystickReading SdlGamepad::Read() const {
  if (controller_) return ReadController();
  if (joystick_) return ReadJoystick();
  return {};
}

JoystickReading SdlGamepad::ReadController() const {
  JoystickReading reading;
  reading.connected = true;
  reading.x = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTX);
  reading.y = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_LEFTY);
  reading.z = SDL_GameControllerGetAxis(controller_, SDL_CONTROLLER_AXIS_RIGHTX);
  auto held = [this](SDL_GameControllerButton button) { return SDL_GameControllerGetButton(controller_, button) != 0; };
  FoldDirections(reading, held(SDL_CONTROLLER_BUTTON_DPAD_LEFT), held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
                 held(SDL_CONTROLLER_BUTTON_DPAD_UP), held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
  // Button k holds input state 4 + k: A fires, as a pad's first button did.
  for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX && button < 32; ++button)
    if (!IsDirection(button) && held(SDL_GameControllerButton(button))) reading.buttons |= 1u << button;
  return reading;
}

JoystickReading SdlGamepad::ReadJoystick() const {
  JoystickReading reading;
  reading.connected = true;
  const int axes = SDL_JoystickNumAxes(joystick_);
  // An axis the device lacks keeps the reading's initial value.
  if (axes > 0) reading.x = SDL_JoystickGetAxis(joystick_, 0);
  if (axes > 1) reading.y = SDL_JoystickGetAxis(joystick_, 1);
  if (axes > 2) reading.z = SDL_JoystickGetAxis(joystick_, 2);
  if (SDL_JoystickNumHats(joystick_) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(joystick_, 0);
    FoldDirections(reading, hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT, hat & SDL_HAT_UP, hat & SDL_HAT_DOWN);
  }
  const int buttons = SDL_JoystickNumButtons(joystick_);
  for (int button = 0; button < buttons && button < 32; ++button)
    if (SDL_JoystickGetButton(joystick_, button)) reading.buttons |= 1u << button;
  return reading;
}
