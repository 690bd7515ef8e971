/*
 * Plays an effect through SDL's haptic interface where the device takes it, and otherwise on the
 * rumble motors. Start and Stop both go through Haptic, which notices that the gamepad's device
 * has changed and drops what belonged to the old one. uploaded_ holds the device's ids for
 * effects, and rumbling_ those handed to the motors.
 */
#include "backends/sdl/SdlHaptics.h"

#include <SDL.h>

#include "backends/sdl/HapticMapping.h"
#include "backends/sdl/SdlSession.h"

SdlHaptics::SdlHaptics(SdlGamepad& gamepad) : gamepad_(gamepad), started_(TryStartSubsystem(SDL_INIT_HAPTIC)) {}

SdlHaptics::~SdlHaptics() {
  Detach();
  if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Detach() {
  if (haptic_) SDL_HapticClose(haptic_);
  haptic_ = nullptr;
  attachedTo_ = -1;
  // Effect ids belong to the device they were uploaded to and mean nothing on the next one.
  uploaded_.clear();
  rumbling_.Clear();
}

SDL_Haptic* SdlHaptics::Haptic() {
  SDL_Joystick* joystick = gamepad_.Joystick();
  const SDL_JoystickID device = joystick ? SDL_JoystickInstanceID(joystick) : -1;
  // The id is recorded even when no haptic device opens, so a gamepad without one is not tried
  // again at each call. With no joystick both sides are -1 after a Detach, and haptic_ is null.
  if (device == attachedTo_) return haptic_;
  Detach();
  attachedTo_ = device;
  if (started_ && joystick && SDL_JoystickIsHaptic(joystick) == SDL_TRUE) haptic_ = SDL_HapticOpenFromJoystick(joystick);
  return haptic_;
}

bool SdlHaptics::StartHaptic(const ForceFeedbackEffect& effect) {
  SDL_Haptic* haptic = Haptic();
  if (!haptic) return false;
  if (!(SDL_HapticQuery(haptic) & HapticKindFor(effect))) return false;
  auto found = uploaded_.find(&effect);
  if (found == uploaded_.end()) {
    SDL_HapticEffect description = HapticEffectFor(effect);
    const int id = SDL_HapticNewEffect(haptic, &description);
    if (id < 0) return false;
    found = uploaded_.emplace(&effect, id).first;
  }
  return SDL_HapticRunEffect(haptic, found->second, 1) == 0;
}

void SdlHaptics::Start(const ForceFeedbackEffect& effect) {
  if (effect.EffectType == TEffectType::etNone) return;
  if (StartHaptic(effect)) return;
  if (!gamepad_.Joystick()) return;
  // StartHaptic has called Haptic by now, so a change of device has cleared rumbling_ before this
  // effect joins it.
  rumbling_.Start(effect);
  ApplyRumble();
}

void SdlHaptics::Stop(const ForceFeedbackEffect& effect) {
  if (effect.EffectType == TEffectType::etNone) return;
  SDL_Haptic* haptic = Haptic();  // first: a device that is gone takes its effects along
  if (auto found = uploaded_.find(&effect); haptic && found != uploaded_.end()) SDL_HapticStopEffect(haptic, found->second);
  if (rumbling_.Stop(effect)) ApplyRumble();
}

// The motors run at the strongest of the rumbling effects.
void SdlHaptics::ApplyRumble() {
  SDL_Joystick* joystick = gamepad_.Joystick();
  if (!joystick) return;
  const RumbleStrength combined = rumbling_.Strongest();
  SDL_JoystickRumble(joystick, combined.low, combined.high, combined.milliseconds);
}
