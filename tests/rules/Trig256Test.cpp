/*
 * Checks that Cos256 and Sin256 take an angle in 256ths of a turn and wrap it modulo 256.
 * Parameterised cases pin chosen angles, negative and extreme ones included; a loop then compares
 * a full turn with the standard library.
 */
#include "core/Trig256.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Angle {
  int i;
  double cos, sin;
};

constexpr double kStep = 2.0 * std::numbers::pi / 256.0;

class Trig256Test : public ::testing::TestWithParam<Angle> {};

TEST_P(Trig256Test, UsesTheLowEightBits) {
  const Angle& a = GetParam();
  // The tolerance is absolute because a quarter turn computed in doubles can give about 6e-17
  // where the case says 0.
  EXPECT_NEAR(Cos256(a.i), a.cos, 1e-15) << a.i;
  EXPECT_NEAR(Sin256(a.i), a.sin, 1e-15) << a.i;
}

// Negative angles wrap upwards: -300 + 512 = 212. The smallest int has its low eight bits clear,
// so it lands on 0.
INSTANTIATE_TEST_SUITE_P(Cases, Trig256Test,
                         ::testing::Values(Angle{0, 1, 0}, Angle{64, 0, 1}, Angle{128, -1, 0}, Angle{192, 0, -1},
                                           Angle{256, 1, 0}, Angle{-64, 0, -1}, Angle{-128, -1, 0}, Angle{-256, 1, 0},
                                           Angle{-1, std::cos(255 * kStep), std::sin(255 * kStep)},
                                           Angle{-255, std::cos(kStep), std::sin(kStep)},
                                           Angle{-300, std::cos(212 * kStep), std::sin(212 * kStep)},
                                           Angle{32 + 512, std::numbers::sqrt2 / 2, std::numbers::sqrt2 / 2},
                                           Angle{-2147483647 - 1, 1, 0}, Angle{2147483647, std::cos(255 * kStep), std::sin(255 * kStep)}));

TEST(Trig256, EveryIndexMatchesTheCircle) {
  for (int i = 0; i < 256; ++i) {
    EXPECT_DOUBLE_EQ(Cos256(i), std::cos(i * kStep)) << i;
    EXPECT_DOUBLE_EQ(Sin256(i), std::sin(i * kStep)) << i;
    EXPECT_EQ(Cos256(i - 256), Cos256(i)) << i;
    EXPECT_EQ(Sin256(i - 1024), Sin256(i)) << i;
  }
}

}  // namespace
