#pragma once
#include <SDL_haptic.h>
#include <SDL_stdinc.h>

#include "components/ForceFeedbackEffect.h"

// How an effect of the effect tree plays on SDL's devices: as a haptic
// effect where the device has its kind (a periodic effect as a sine, a
// constant force as one), otherwise on the gamepad's rumble motors.

// SDL_HAPTIC_SINE or SDL_HAPTIC_CONSTANT: what the device must offer.
unsigned HapticKindFor(const ForceFeedbackEffect& effect);
SDL_HapticEffect HapticEffectFor(const ForceFeedbackEffect& effect);

struct RumbleStrength {
  Uint16 low = 0, high = 0;  // the heavy and the light motor
  Uint32 milliseconds = 0;
};
// A periodic effect buzzes the light motor, a constant force leans on the
// heavy one, each at twice the effect's level (a motor's range is twice a
// level's), for the effect's time or as long as a rumble can last.
RumbleStrength RumbleFor(const ForceFeedbackEffect& effect);
