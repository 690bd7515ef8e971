#pragma once
#include <SDL_haptic.h>
#include <SDL_stdinc.h>

#include "components/ForceFeedbackEffect.h"
#include "components/RumbleStrength.h"

// How an effect of the effect tree plays on SDL's devices: as a haptic
// effect where the device has its kind (a periodic effect as a sine, a
// constant force as one), otherwise on the gamepad's rumble motors
// (RumbleFor, components/RumbleStrength.h).

// SDL_HAPTIC_SINE or SDL_HAPTIC_CONSTANT: what the device must offer.
unsigned HapticKindFor(const ForceFeedbackEffect& effect);
SDL_HapticEffect HapticEffectFor(const ForceFeedbackEffect& effect);
