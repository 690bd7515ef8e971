// The effects rumbling a pad at once: the motors follow the strongest, and
// an effect stopped leaves the others running.
#include "components/RumbleMix.h"

#include <gtest/gtest.h>

namespace {

// Power is the same for all effects made here, so their strengths differ by constantY alone.
ForceFeedbackEffect Effect(TEffectType type, int constantY, int time) {
  ForceFeedbackEffect effect;
  effect.EffectType = type;
  effect.ConstantY = constantY;
  effect.Power = 10000;
  effect.Time = time;
  return effect;
}

void ExpectStrength(const RumbleStrength& strength, std::uint16_t low, std::uint16_t high, std::uint32_t ms) {
  EXPECT_EQ(strength.low, low);
  EXPECT_EQ(strength.high, high);
  EXPECT_EQ(strength.milliseconds, ms);
}

TEST(RumbleMixTest, TheMotorsRunAtTheStrongestOfTheEffects) {
  const ForceFeedbackEffect buzz = Effect(TEffectType::etPeriodic, 4000, 1000);
  const ForceFeedbackEffect push = Effect(TEffectType::etConstantForce, 8000, 300);
  const ForceFeedbackEffect nudge = Effect(TEffectType::etConstantForce, 2000, 2000);
  RumbleMix mix;
  ExpectStrength(mix.Strongest(), 0, 0, 0);
  mix.Start(buzz);
  mix.Start(push);
  mix.Start(nudge);
  // Constant forces drive the low motor and the periodic effect the high one. Low is the push's
  // 8000, giving 52426, not its sum with the nudge; high is the buzz's 4000, giving 26212. The
  // time is the longest of the three, the nudge's 2000.
  ExpectStrength(mix.Strongest(), 52426, 26212, 2000);
  EXPECT_TRUE(mix.Stop(push));
  // With the push gone the low motor falls back to the nudge's 2000, a quarter of the push.
  ExpectStrength(mix.Strongest(), 13106, 26212, 2000);
  EXPECT_FALSE(mix.Stop(push)) << "an effect stops once";
  mix.Clear();
  ExpectStrength(mix.Strongest(), 0, 0, 0);
}

TEST(RumbleMixTest, AnEffectStartedAgainCountsOnce) {
  const ForceFeedbackEffect push = Effect(TEffectType::etConstantForce, 8000, 300);
  RumbleMix mix;
  mix.Start(push);
  mix.Start(push);
  // One Stop must undo both starts, or a motor would keep running.
  EXPECT_TRUE(mix.Stop(push));
  ExpectStrength(mix.Strongest(), 0, 0, 0);
}

}  // namespace
