/*
 * Feeds a timer made-up tick counts and checks the frame rate it works out and when it agrees to
 * fire. No clock is involved: the ticks are milliseconds handed to Fire, the first call opens a
 * measurement, and a rate appears once 1000 ms have gone by.
 */
#include <gtest/gtest.h>

#include "components/TDXTimer.h"

namespace {

struct RateCase {
  const char* what;
  int framesAtStart;        // fired at tick 0; the first starts the measurement
  std::uint32_t lastTick;   // one more frame fired here
  int expected;
};

class FrameRateTest : public ::testing::TestWithParam<RateCase> {};

TEST_P(FrameRateTest, MeasuresFramesPerSecondRoundingHalvesToEven) {
  const RateCase& c = GetParam();
  TDXTimer timer;
  // The first frame opens the measurement uncounted, so n frames here and the one at lastTick make
  // n: 61 over 2000 ms is 30.5 a second.
  for (int i = 0; i < c.framesAtStart; ++i) timer.Fire(0);
  timer.Fire(c.lastTick);
  EXPECT_EQ(timer.FrameRate(), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, FrameRateTest,
                         ::testing::Values(RateCase{"before a second has passed", 60, 999, 0},
                                           RateCase{"sixty frames in one second", 60, 1000, 60},
                                           RateCase{"30.5 rounds down to even", 61, 2000, 30},
                                           RateCase{"31.5 rounds up to even", 63, 2000, 32},
                                           RateCase{"30.25 rounds to nearest", 121, 4000, 30}));

TEST(FrameTimerTest, KeepsLastMeasurementUntilTheNext) {
  TDXTimer timer;
  for (int i = 0; i < 60; ++i) timer.Fire(0);
  timer.Fire(1000);  // 60 frames after the first in 1000 ms
  ASSERT_EQ(timer.FrameRate(), 60);
  // Only 500 ms into the second measurement: the frame is counted, but the old rate stands.
  timer.Fire(1500);
  EXPECT_EQ(timer.FrameRate(), 60);
  timer.Fire(2000);  // 2 frames in the next 1000 ms
  EXPECT_EQ(timer.FrameRate(), 2);
}

TEST(FrameTimerTest, FiresOnlyWhenEnabledAndActiveUnlessActiveOnlyIsOff) {
  TDXTimer timer;
  EXPECT_TRUE(timer.ShouldFire(true));
  EXPECT_FALSE(timer.ShouldFire(false));
  // With ActiveOnly off the argument no longer matters, but a disabled timer still refuses.
  timer.ActiveOnly = false;
  EXPECT_TRUE(timer.ShouldFire(false));
  timer.SetEnabled(false);
  EXPECT_FALSE(timer.ShouldFire(true));
}

}  // namespace
