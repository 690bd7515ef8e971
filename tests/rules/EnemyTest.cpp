/*
 * Checks what a hit does to an enemy: it costs a life, reports once through Damaged, and on a kill
 * ends collisions and sounds the explosion. A recording subclass notes each Damaged call and the
 * collision flag at that moment, and the fixture's event log shows the sounds.
 */
#include "sprites/TEnemy.h"

#include <string>
#include <vector>

#include "fixtures/GameFixture.h"

namespace {

class TRecordingEnemy : public TEnemy {
 public:
  using TEnemy::TEnemy;
  std::vector<bool> damaged;
  bool collideDuringDamaged = true;
  void Damaged(bool killed) override {
    damaged.push_back(killed);
    // Read before the base class runs, so the value is what Hit left and not what TEnemy::Damaged
    // may change.
    collideDuringDamaged = CanCollide;
    TEnemy::Damaged(killed);
  }
};

class EnemyTest : public GameFixture {
 protected:
  TRecordingEnemy* Enemy(std::int32_t life) {
    auto* enemy = form->SpriteEngine.Create<TRecordingEnemy>(form->Services());
    enemy->Life = life;
    return enemy;
  }
};

struct HitCase {
  std::int32_t life;
  bool killed;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base.
class EnemyHitTest : public EnemyTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(EnemyHitTest, TakesALifeAndReactsOnce) {
  const HitCase& c = GetParam();
  TRecordingEnemy* enemy = Enemy(c.life);
  enemy->Hit();
  EXPECT_EQ(enemy->Life, c.life - 1);
  EXPECT_EQ(enemy->damaged, std::vector<bool>{c.killed});
  EXPECT_EQ(enemy->CanCollide, !c.killed);
  EXPECT_EQ(enemy->collideDuringDamaged, !c.killed) << "a kill stops collisions before Damaged runs";
  const std::vector<std::string> expected = c.killed ? std::vector<std::string>{"sound:Explosion"} : std::vector<std::string>{};
  EXPECT_EQ(application.Events.Take(), expected);
}

// A hit kills when the life left is 0 or less: 1 drops to 0 and dies, 2 drops to 1 and lives, and
// 0 or -4 die at once.
INSTANTIATE_TEST_SUITE_P(Cases, EnemyHitTest,
                         ::testing::Values(HitCase{0, true}, HitCase{1, true}, HitCase{2, false}, HitCase{30, false},
                                           HitCase{-4, true}));

TEST_F(EnemyTest, StartsAtZeroAndTracesModeAndLife) {
  auto* enemy = form->SpriteEngine.Create<TEnemy>(form->Services());
  EXPECT_EQ(enemy->MoveTime, 0);
  EXPECT_EQ(enemy->Life, 0);
  EXPECT_EQ(enemy->Mode, 0);
  enemy->Mode = 2;
  enemy->Life = -1;
  std::string json;
  enemy->AppendTraceFields(json);
  EXPECT_EQ(json, ",\"mode\":2,\"life\":-1");
  EXPECT_EQ(enemy->ClassName(), "TEnemy");
}

TEST_F(EnemyTest, KillIsSilentWithSoundOff) {
  form->OptionSoundClick();
  ASSERT_FALSE(form->OptionSound->Checked);
  // Drops whatever the option click logged, so the last check sees the hit alone.
  application.Events.Take();
  Enemy(0)->Hit();
  EXPECT_TRUE(application.Events.Take().empty());
}

}  // namespace
