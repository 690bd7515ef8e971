// How an effect of the effect tree becomes an SDL haptic effect, and the
// rumble a pad without haptics gets instead.
#include "backends/sdl/HapticMapping.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An effect's own numbers; the tree's effects hold children and do not copy.
struct Fields {
  TEffectType type;
  // Strengths and power count 10000 as full; time is in milliseconds, and 0 means no end.
  int constantY, power, time, period = 0;
  int attackLevel = 0, attackTime = 0, fadeLevel = 0, fadeTime = 0;

  // Builds a fresh effect on each call, so the case tables can keep plain numbers and a test can
  // ask for the effect more than once.
  ForceFeedbackEffect Effect() const {
    ForceFeedbackEffect effect;
    effect.Name = "effect";
    effect.EffectType = type;
    effect.ConstantY = constantY;
    effect.Power = power;
    effect.Time = time;
    effect.Period = period;
    effect.AttackLevel = attackLevel;
    effect.AttackTime = attackTime;
    effect.FadeLevel = fadeLevel;
    effect.FadeTime = fadeTime;
    return effect;
  }
};

constexpr TEffectType kPeriodic = TEffectType::etPeriodic, kConstant = TEffectType::etConstantForce;

struct HapticCase {
  const char* name;
  Fields effect;
  Uint16 type;
  // Signed, because a constant force keeps its direction here: -10000 at full power becomes
  // -32767.
  Sint16 level;       // the sine's magnitude or the constant force's level
  Uint32 length;
  Uint16 period;      // sines only
  Uint16 attackLevel, attackLength, fadeLevel, fadeLength;
};

// The level is ConstantY / 10000 * Power / 10000 of 32767, cut to a whole number: 4000 at full
// power is 13106.8, so 13106, and 8000 at half power gives the same. Forces past full are held at
// 32767. Envelope levels lose their sign: a fade level of -5000 becomes 16383.
std::vector<HapticCase> HapticCases() {
  return {
      {"MachineGunVibrate", Fields{kPeriodic, 4000, 10000, 1000, 80}, SDL_HAPTIC_SINE, 13106, 1000, 80,
       0, 0, 0, 0},
      {"MachineGunReaction", Fields{kConstant, 8000, 10000, 1000, 50}, SDL_HAPTIC_CONSTANT, 26213,
       1000, 0, 0, 0, 0, 0},
      {"HalfPower", Fields{kConstant, 8000, 5000, 200}, SDL_HAPTIC_CONSTANT, 13106, 200, 0, 0, 0, 0,
       0},
      {"PullingBack", Fields{kConstant, -10000, 10000, 300}, SDL_HAPTIC_CONSTANT, -32767, 300, 0,
       0, 0, 0, 0},
      {"BeyondFullIsFull", Fields{kConstant, 20000, 10000, 300}, SDL_HAPTIC_CONSTANT, 32767, 300,
       0, 0, 0, 0, 0},
      {"NoTimeRunsUntilStopped", Fields{kPeriodic, 4000, 10000, 0, 80}, SDL_HAPTIC_SINE, 13106,
       SDL_HAPTIC_INFINITY, 80, 0, 0, 0, 0},
      {"NoPeriodIsTheShortest", Fields{kPeriodic, 4000, 10000, 100, 0}, SDL_HAPTIC_SINE, 13106, 100, 1,
       0, 0, 0, 0},
      {"Envelope", Fields{kPeriodic, 4000, 10000, 500, 40, 10000, 100, -5000, 250},
       SDL_HAPTIC_SINE, 13106, 500, 40, 32767, 100, 16383, 250},
      {"ConstantWithEnvelope", Fields{kConstant, 8000, 10000, 500, 0, 5000, 50, 2000, 120},
       SDL_HAPTIC_CONSTANT, 26213, 500, 0, 16383, 50, 6553, 120},
  };
}

class HapticMappingTest : public ::testing::TestWithParam<HapticCase> {};

// What sines and constant forces share: length, direction and envelope.
template <class Description>
void ExpectLengthDirectionAndEnvelope(const Description& haptic, const HapticCase& c) {
  EXPECT_EQ(haptic.length, c.length);
  EXPECT_EQ(haptic.direction.type, SDL_HAPTIC_CARTESIAN);
  // The direction is the same for a pull as for a push; the sign of the level tells them apart.
  EXPECT_EQ(haptic.direction.dir[1], 1);
  EXPECT_EQ(haptic.attack_level, c.attackLevel);
  EXPECT_EQ(haptic.attack_length, c.attackLength);
  EXPECT_EQ(haptic.fade_level, c.fadeLevel);
  EXPECT_EQ(haptic.fade_length, c.fadeLength);
}

TEST_P(HapticMappingTest, TypeLevelPeriodAndEnvelope) {
  const HapticCase& c = GetParam();
  const SDL_HapticEffect haptic = HapticEffectFor(c.effect.Effect());
  // SDL_HapticEffect is a union, so the type must be right before the fields below are read; a
  // mismatch ends the test here.
  ASSERT_EQ(haptic.type, c.type);
  // The kind can be asked for without building the haptic effect, and the two answers must agree.
  EXPECT_EQ(HapticKindFor(c.effect.Effect()), c.type);
  if (c.type == SDL_HAPTIC_SINE) {
    EXPECT_EQ(haptic.periodic.magnitude, c.level);
    EXPECT_EQ(haptic.periodic.period, c.period);
    ExpectLengthDirectionAndEnvelope(haptic.periodic, c);
  } else {
    EXPECT_EQ(haptic.constant.level, c.level);
    ExpectLengthDirectionAndEnvelope(haptic.constant, c);
  }
}

INSTANTIATE_TEST_SUITE_P(Effects, HapticMappingTest, ::testing::ValuesIn(HapticCases()),
                         [](const auto& info) { return info.param.name; });

struct RumbleCase {
  const char* name;
  Fields effect;
  RumbleStrength rumble;
};

// A motor's strength is twice the haptic level after that level was cut to a whole number: 4000 at
// full power gives 13106 and then 26212, not 26213. At a quarter of the power it gives 3276, then
// 6552. The sign is dropped, so -8000 rumbles as hard as 8000, and a time of 0 becomes 0xFFFF
// milliseconds.
std::vector<RumbleCase> RumbleCases() {
  return {
      {"PeriodicBuzzesTheLightMotor", Fields{kPeriodic, 4000, 10000, 1000, 80}, {0, 26212, 1000}},
      {"ConstantLeansOnTheHeavyMotor", Fields{kConstant, 8000, 10000, 1000}, {52426, 0, 1000}},
      {"PullingBackRumblesAsHard", Fields{kConstant, -8000, 10000, 250}, {52426, 0, 250}},
      {"NoTimeLastsAsLongAsARumbleCan", Fields{kPeriodic, 4000, 10000, 0}, {0, 26212, 0xFFFF}},
      {"PowerScalesTheStrength", Fields{kPeriodic, 4000, 2500, 100}, {0, 6552, 100}},
  };
}

class RumbleMappingTest : public ::testing::TestWithParam<RumbleCase> {};

// Both motors are compared, since the one an effect does not drive must stay at 0.
TEST_P(RumbleMappingTest, StrengthAndLength) {
  const RumbleCase& c = GetParam();
  const RumbleStrength rumble = RumbleFor(c.effect.Effect());
  EXPECT_EQ(rumble.low, c.rumble.low);
  EXPECT_EQ(rumble.high, c.rumble.high);
  EXPECT_EQ(rumble.milliseconds, c.rumble.milliseconds);
}

INSTANTIATE_TEST_SUITE_P(Effects, RumbleMappingTest, ::testing::ValuesIn(RumbleCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
