#include "backends/sdl/HapticMapping.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Effect levels and gains run from 0 to 10000, as DirectInput's did.
constexpr long kFull = 10000;
constexpr Uint32 kLongestRumble = 0xFFFF;

Sint16 Level(int value, int power) {
  const long level = long(value) * power / kFull * 32767 / kFull;
  return Sint16(std::clamp(level, -32767L, 32767L));
}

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
  haptic.attack_level = Uint16(std::abs(Level(effect.AttackLevel, kFull)));
  haptic.fade_length = Uint16(effect.FadeTime);
  haptic.fade_level = Uint16(std::abs(Level(effect.FadeLevel, kFull)));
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
    haptic.periodic.period = Uint16(std::max(1, effect.Period));
    haptic.periodic.magnitude = Level(effect.ConstantY, effect.Power);
  } else {
    Describe(haptic.constant, effect);
    haptic.constant.level = Level(effect.ConstantY, effect.Power);
  }
  return haptic;
}

RumbleStrength RumbleFor(const ForceFeedbackEffect& effect) {
  const auto strength = Uint16(std::abs(long(Level(effect.ConstantY, effect.Power))) * 2);
  RumbleStrength rumble;
  (effect.EffectType == TEffectType::etPeriodic ? rumble.high : rumble.low) = strength;
  rumble.milliseconds = effect.Time > 0 ? Uint32(effect.Time) : kLongestRumble;
  return rumble;
}
