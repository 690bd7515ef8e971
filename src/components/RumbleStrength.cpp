/*
 * Converts an effect into motor strengths and a duration.
 */
#include "components/RumbleStrength.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr long kFull = 10000;
constexpr std::uint32_t kLongestRumble = 0xFFFF;

}  // namespace

std::int16_t EffectLevel(int value, int power) {
  // Each division truncates: value 5000 at power 10000 gives 5000, then 16383.
  const long level = long(value) * power / kFull * 32767 / kFull;
  return std::int16_t(std::clamp(level, -32767L, 32767L));
}

RumbleStrength RumbleFor(const ForceFeedbackEffect& effect) {
  // The level's clamp keeps the doubled magnitude within 65534, so it fits 16 bits.
  const auto strength = std::uint16_t(std::abs(long(EffectLevel(effect.ConstantY, effect.Power))) * 2);
  RumbleStrength rumble;
  (effect.EffectType == TEffectType::etPeriodic ? rumble.high : rumble.low) = strength;
  rumble.milliseconds = effect.Time > 0 ? std::uint32_t(effect.Time) : kLongestRumble;
  return rumble;
}
