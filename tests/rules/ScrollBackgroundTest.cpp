/*
 * Checks that a scrolling layer starts at rest and then moves against the sign of its speed, by an
 * amount that grows with the move count.
 */
#include "sprites/TScrollBackground.h"

#include <gtest/gtest.h>

#include "components/TSpriteEngine.h"

namespace {

struct Drift {
  double speedX, speedY;
  double dx, dy;  // per frame of move count 16
};

class ScrollBackgroundTest : public ::testing::TestWithParam<Drift> {};

// At move count 16 the factor is 16 * 0.06 = 0.96, with the sign turned round: speed 1.1 moves X
// by -1.056, and speed -2 moves Y by 1.92.
TEST_P(ScrollBackgroundTest, DriftsByPointZeroSixTimesSpeedPerMoveUnit) {
  const Drift& d = GetParam();
  TSpriteEngine engine;
  auto* layer = engine.Create<TScrollBackground>();
  layer->X = 10;
  layer->Y = -20;
  layer->ScrollSpeedX = d.speedX;
  layer->ScrollSpeedY = d.speedY;
  engine.MovePass(16);
  EXPECT_NEAR(layer->X, 10 + d.dx, 1e-12);
  EXPECT_NEAR(layer->Y, -20 + d.dy, 1e-12);
  // Starts at 1 because one pass has already run, which makes 100. The wider tolerance allows for
  // rounding that adds up.
  for (int i = 1; i < 100; ++i) engine.MovePass(16);
  EXPECT_NEAR(layer->X, 10 + 100 * d.dx, 1e-9);
  EXPECT_NEAR(layer->Y, -20 + 100 * d.dy, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBackgroundTest,
                         ::testing::Values(Drift{1.1, 0, -1.056, 0}, Drift{0, -2.0, 0, 1.92}, Drift{0, 0, 0, 0},
                                           Drift{-0.5, 3.0, 0.48, -2.88}));

TEST(ScrollBackground, StartsStillAsALayer) {
  TSpriteEngine engine;
  auto* layer = engine.Create<TScrollBackground>();
  EXPECT_EQ(layer->ScrollSpeedX, 0.0);
  EXPECT_EQ(layer->ScrollSpeedY, 0.0);
  EXPECT_FALSE(layer->CanCollide);
  EXPECT_FALSE(layer->Tiled);
  EXPECT_EQ(layer->ClassName(), "TScrollBackground");
}

}  // namespace
