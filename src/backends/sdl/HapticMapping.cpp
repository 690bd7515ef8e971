/*
 * Translates a ForceFeedbackEffect into the SDL_HapticEffect that plays it. HapticKindFor picks
 * sine or constant, and HapticEffectFor uses the same choice to decide which member of SDL's union
 * to fill, so type and contents agree.
 */
#include "backends/sdl/HapticMapping.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Effect levels and gains run from 0 to 10000, as DirectInput's did.
constexpr int kFull = 10000;

// A time of zero or less means the effect plays until it is stopped.
Uint32 Length(int milliseconds) { return milliseconds > 0 ? Uint32(milliseconds) : SDL_HAPTIC_INFINITY; }

// Along the Y axis, where the effects push.
SDL_HapticDirection AlongY() {
  SDL_HapticDirection direction{};
  direction.type = SDL_HAPTIC_CARTESIAN;
  direction.dir[1] = 1;
  return direction;
}

// What periodic and constant effects share: direction, length, envelope.
template <class Description>
void Describe(Description& haptic, const ForceFeedbackEffect& effect) {
  haptic.direction = AlongY();
  haptic.length = Length(effect.Time);
  haptic.attack_length = Uint16(effect.AttackTime);
  // SDL's envelope levels are unsigned, so the sign is dropped here; only the magnitude or level
  // of the effect itself is signed.
  haptic.attack_level = Uint16(std::abs(EffectLevel(effect.AttackLevel, kFull)));
  haptic.fade_length = Uint16(effect.FadeTime);
  haptic.fade_level = Uint16(std::abs(EffectLevel(effect.FadeLevel, kFull)));
}

}  // namespace

unsigned HapticKindFor(const ForceFeedbackEffect& effect) {
  return effect.EffectType == TEffectType::etPeriodic ? SDL_HAPTIC_SINE : SDL_HAPTIC_CONSTANT;
}

SDL_HapticEffect HapticEffectFor(const ForceFeedbackEffect& effect) {
  SDL_HapticEffect haptic{};
  haptic.type = Uint16(HapticKindFor(effect));
  if (effect.EffectType == TEffectType::etPeriodic) {
    Describe(haptic.periodic, effect);
    // A period of zero would describe no wave, so it is at least 1 ms.
    haptic.periodic.period = Uint16(std::max(1, effect.Period));
    haptic.periodic.magnitude = EffectLevel(effect.ConstantY, effect.Power);
  } else {
    Describe(haptic.constant, effect);
    haptic.constant.level = EffectLevel(effect.ConstantY, effect.Power);
  }
  return haptic;
}
