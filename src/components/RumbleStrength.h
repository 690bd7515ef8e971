#pragma once
#include <cstdint>

#include "components/ForceFeedbackEffect.h"

// How an effect of the effect tree shakes a pad's two rumble motors, the
// same on every backend.

// An effect's value at its power, as a signed 16-bit level; levels and
// gains run from 0 to 10000, as DirectInput's did.
std::int16_t EffectLevel(int value, int power);

struct RumbleStrength {
  std::uint16_t low = 0, high = 0;  // the heavy and the light motor
  std::uint32_t milliseconds = 0;
};
// A periodic effect buzzes the light motor, a constant force leans on the
// heavy one, each at twice the effect's level (a motor's range is twice a
// level's), for the effect's time or as long as a rumble can last.
RumbleStrength RumbleFor(const ForceFeedbackEffect& effect);
