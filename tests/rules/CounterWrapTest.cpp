// The 32-bit counters that grow for as long as a level lasts wrap around to
// their smallest value, as the original's did, and play goes on across the
// wrap. The sanitizer build stops at any signed overflow, so there these
// cases also prove that the wrap is a defined one.
#include <cstdint>
#include <limits>
#include <vector>

#include "fixtures/SpriteFixture.h"
#include "rules/BossCases.h"
#include "scenes/LevelScene.h"
#include "sprites/RegularEnemies.h"
#include "sprites/TPlayerSprite.h"
#include "sprites/TTamaSprite.h"

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kSmallest = std::numeric_limits<std::int32_t>::min();

using CounterWrapTest = SpriteFixture;

// Three moves of 16 before the wrap; the ship then keeps its refire rhythm
// of one shot every seventh frame straight across it.
TEST_F(CounterWrapTest, ShipMoveTimeWrapsAndTheGunKeepsItsRhythm) {
  auto* ship = Make<TPlayerSprite>(20, 175);
  ship->MoveTime = kLargest - 47;
  ship->LastShotTime = ship->MoveTime;
  Hold({InputButton1});
  std::vector<int> firedIn;
  for (int frame = 1; frame <= 22; ++frame) {
    const std::int32_t before = ship->LastShotTime;
    Frames(1);
    if (ship->LastShotTime != before) firedIn.push_back(frame);
  }
  EXPECT_EQ(ship->MoveTime, kSmallest + 22 * 16 - 48);
  EXPECT_EQ(firedIn, (std::vector<int>{8, 15, 22}));
}

TEST_F(CounterWrapTest, EnemyMoveTimeWraps) {
  auto* ufo = Make<TEnemyUFO>(300, 240);
  ufo->MoveTime = kLargest - 15;
  Frames(2);
  EXPECT_EQ(ufo->MoveTime, kSmallest + 16);
  EXPECT_FALSE(ufo->IsDead()) << "it flies on";
}

using BossWrapTest = BossFixture<GameFixture>;

TEST_P(BossWrapTest, BossTimeWrapsAndTheBossSwaysOn) {
  Spawn();
  Behaviour().BossTime = kLargest - 15;
  Frame();
  EXPECT_EQ(Behaviour().BossTime, kSmallest);
  const double y = boss->Y;
  Frame();
  EXPECT_EQ(Behaviour().BossTime, kSmallest + 16);
  EXPECT_NE(boss->Y, y) << "the sway reads the wrapped time";
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossWrapTest, ::testing::ValuesIn(kBossCases), CaseName);

// At the largest LevelFrame every row of the table is due; after the wrap
// none is, and the level runs on.
TEST_F(CounterWrapTest, LevelFrameWrapsAndTheLevelRunsOn) {
  form->Services().StartScene(SceneId::Level1);
  Play.LevelFrame = kLargest;
  application.Events.Take();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.LevelFrame, kSmallest);
  EXPECT_EQ(std::size_t(Play.SpawnIndex), Levels[0].Spawns.size());
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.LevelFrame, kSmallest + 1);
  EXPECT_EQ(Play.Scene, SceneId::Level1);
}

}  // namespace
