/*
 * Checks how the bosses enter, sway and fire while they are alive, with each test run once for
 * every row of kBossCases. A frame adds 16 to BossTime, which drives the sway from the spawn on,
 * while FireTimer paces the shots of a burst and the pause after it. Some tests watch a boss over
 * many frames; the firing rule tests set its counters and prime the shared generator, so that a
 * single frame decides the outcome.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/Trig256.h"
#include "rules/BossCases.h"

namespace {

using BossTest = BossFixture<GameFixture>;

TEST_P(BossTest, IsMadeUntouchableWithItsPictureAndLives) {
  const BossCase& c = GetParam();
  Spawn();
  EXPECT_EQ(boss->ClassName(), c.className);
  EXPECT_EQ(boss->Image(), &form->ImageList.Find(c.image));
  EXPECT_EQ(boss->Width, c.width);
  EXPECT_EQ(boss->Height, c.height);
  EXPECT_EQ(boss->AnimFrames, 2);
  EXPECT_TRUE(boss->AnimLoop);
  EXPECT_DOUBLE_EQ(boss->AnimStep, 0.015);
  EXPECT_TRUE(boss->PixelCollision);
  EXPECT_FALSE(boss->CanCollide);
  EXPECT_EQ(boss->Z(), 1);
  EXPECT_EQ(boss->Life, c.life);
  EXPECT_EQ(boss->Mode, 0);
  std::string json;
  boss->AppendTraceFields(json);
  EXPECT_EQ(json, ",\"mode\":0,\"life\":" + std::to_string(c.life) +
                      ",\"boss_time\":0,\"burst_shots\":0,\"fire_timer\":0,\"firing\":false");
}

TEST_P(BossTest, EntersAt4Point8PixelsAFrameAndOpensFireAtItsStopLine) {
  const BossCase& c = GetParam();
  Spawn();
  // The loop stops one move short of haltMove: TEnemyBoss covers 40 * 4.8 = 192 pixels from 640 to
  // 448, and only the 41st move switches it to mode 1 and lets it collide.
  for (int move = 1; move < c.haltMove; ++move) {
    Frame();
    ASSERT_EQ(boss->Mode, 0) << "move " << move;
    ASSERT_FALSE(boss->CanCollide) << "move " << move;
    ASSERT_NEAR(boss->X, std::max(640 - 4.8 * move, c.haltX), 1e-9) << "move " << move;
  }
  Frame();
  EXPECT_EQ(boss->Mode, 1);
  EXPECT_TRUE(boss->CanCollide);
  EXPECT_TRUE(Behaviour().Firing);
  EXPECT_NEAR(boss->X, c.haltX, 1e-9);
  EXPECT_TRUE(EnemyShots().empty()) << "nothing is fired on the way in";
  EXPECT_EQ(Behaviour().BossTime, 16 * c.haltMove);
  Frames(100);
  EXPECT_NEAR(boss->X, c.haltX, 1e-9) << "it never moves sideways again";
}

// Five times the cosine of BossTime / 15 a move: down first, whatever the mode.
TEST_P(BossTest, SwaysDownFirstAndComesBackEvery240Frames) {
  Spawn();
  // Y grows downwards. 240 moves of 16 make 3840, and 3840 / 15 = 256 is one full turn, so the
  // boss is back at 200; the quarter turn at 60 moves is its lowest point.
  std::vector<double> y;
  for (int move = 0; move < 240; ++move) {
    Frame();
    y.push_back(boss->Y);
  }
  EXPECT_NEAR(y[59], 395.77, 0.005);
  EXPECT_NEAR(y[180], 13.61, 0.005);
  EXPECT_NEAR(y[239], 200.0, 1e-9);
  EXPECT_EQ(std::max_element(y.begin(), y.end()) - y.begin(), 59) << "lowest after 60 moves";
  EXPECT_EQ(std::min_element(y.begin(), y.end()) - y.begin(), 180) << "highest after 181 moves";
  EXPECT_GT(y[0], 200.0);
}

TEST_P(BossTest, ShotsLeaveFromTheMuzzleAndFly9Point6PixelsAFrame) {
  const BossCase& c = GetParam();
  SpawnAndHalt();
  Frames(7);
  EXPECT_TRUE(EnemyShots().empty());
  Frame();
  const std::vector<TEnemyTama*> shots = EnemyShots();
  ASSERT_EQ(shots.size(), 1u) << "the first shot 8 frames after the burst starts";
  TEnemyTama* shot = shots[0];
  EXPECT_EQ(shot->Shooter, boss);
  EXPECT_EQ(shot->Z(), 1);
  EXPECT_EQ(Behaviour().BurstShots, 1);
  // The frame of "Bounce2" is 19 x 5.
  EXPECT_NEAR(shot->X, boss->X - 19 + c.shotDX, 1e-9);
  // Half of the shot's height of 5 rounds down to 2. The boss's Y is read after this move's sway,
  // so the shot must be placed once the boss has moved.
  EXPECT_NEAR(shot->Y, boss->Y + c.height / 2 - c.shotDY - 2, 1e-9);
  const double x = shot->X, y = shot->Y;
  Frame();
  EXPECT_NEAR(shot->X, x - 9.6, 1e-9);
  EXPECT_EQ(shot->Y, y);
}

// Over a long seeded fight: a burst's first shot comes 8 frames after it
// starts, the others every 7th frame; a burst ends only on a shot, and the
// next one starts 125 to 156 frames after that last shot.
TEST_P(BossTest, FiresBurstsWithPausesBetween) {
  SpawnAndHalt();
  enum Kind { Start, Shot, End };
  struct Event {
    int move;
    Kind kind;
  };
  std::vector<Event> events{{0, Start}};
  bool firing = true;
  std::size_t shotsSoFar = 0;
  for (int move = 1; move <= 6000; ++move) {
    Engine().MovePass(16);  // no DeadPass, so shots that left the screen still count
    const std::size_t shots = EnemyShots().size();
    ASSERT_LE(shots, shotsSoFar + 1) << "move " << move;
    // A shot is recorded before a change of Firing, so the last shot of a burst stands right in
    // front of its End, with the same move.
    if (shots > shotsSoFar) events.push_back({move, Shot});
    if (firing != Behaviour().Firing) events.push_back({move, Behaviour().Firing ? Start : End});
    firing = Behaviour().Firing;
    shotsSoFar = shots;
  }
  int bursts = 0, longestBurst = 0, burst = 0;
  for (std::size_t i = 1; i < events.size(); ++i) {
    const Event& e = events[i];
    const Event& before = events[i - 1];
    switch (e.kind) {
      case Shot:
        // FireTimer is 0 when a burst starts and 16 after a shot. It reaches 112 in 7 frames or in
        // 6, and the frame after that fires, hence 8 and 7.
        ASSERT_TRUE((before.kind == Start && e.move - before.move == 8) || (before.kind == Shot && e.move - before.move == 7))
            << "shot at move " << e.move;
        longestBurst = std::max(longestBurst, ++burst);
        break;
      case End:
        ASSERT_TRUE(before.kind == Shot && before.move == e.move) << "burst end at move " << e.move;
        ++bursts;
        burst = 0;
        break;
      case Start:
        ASSERT_EQ(before.kind, End) << "burst start at move " << e.move;
        // The last shot leaves FireTimer at 16. After 125 frames it is 2016, the first value above
        // 2000 for a draw of 0; after 156 it is 2512, the first above 2499 for a draw of 499.
        ASSERT_GE(e.move - before.move, 125) << "burst start at move " << e.move;
        ASSERT_LE(e.move - before.move, 156) << "burst start at move " << e.move;
        break;
    }
  }
  EXPECT_GE(bursts, 10);
  EXPECT_GT(longestBurst, 1);
  // Random(30) gives at most 29, so a 30th shot is certain to end its burst.
  EXPECT_LE(longestBurst, 30);
}

// The k-th shot of a burst ends it when Random(30) draws less than k.
struct BurstEndCase {
  std::int32_t shot;
  std::int32_t draw;
  bool ends;
};

using FiringRuleTest = BossFixture<GameFixture>;

TEST_P(FiringRuleTest, TheKthShotEndsTheBurstWhenTheDrawIsBelowK) {
  const std::vector<BurstEndCase> cases = {{1, 0, true},   {1, 1, false},  {2, 1, true},
                                           {5, 4, true},   {5, 5, false},  {30, 29, true}};
  SpawnAndHalt();
  Boss& behaviour = Behaviour();
  for (const BurstEndCase& c : cases) {
    behaviour.Firing = true;
    // The frame counts its shot before it compares the draw, so the counter starts one lower: from
    // 0 it goes to 1, and a draw of 0 ends the burst while a draw of 1 does not.
    behaviour.BurstShots = c.shot - 1;
    behaviour.FireTimer = 101;
    ASSERT_TRUE(PrimeNextDraw(30, c.draw));
    Frame();
    EXPECT_EQ(behaviour.BurstShots, c.shot) << "shot " << c.shot << ", draw " << c.draw;
    EXPECT_EQ(behaviour.Firing, !c.ends) << "shot " << c.shot << ", draw " << c.draw;
    EXPECT_EQ(behaviour.FireTimer, 16) << "shot " << c.shot << ", draw " << c.draw;
  }
}

// A pause ends on the first move in which FireTimer exceeds 2000 plus a
// Random(500) drawn afresh on that move.
TEST_P(FiringRuleTest, APauseEndsOnceFireTimerPassesAFreshDraw) {
  struct PauseMove {
    std::int32_t fireTimer;  // after the move's step
    std::int32_t draw;
    bool ends;
  };
  // The last row passes its limit by just 1, 2232 against 2000 + 231, and the first row only
  // equals its own, so together they pin the comparison to strictly greater.
  const std::vector<PauseMove> moves = {
      {2200, 200, false},  // 2200 is not above 2000 + 200
      {2216, 499, false},  // a draw kept from the move before would end it here
      {2232, 231, true}};
  SpawnAndHalt();
  Boss& behaviour = Behaviour();
  behaviour.Firing = false;
  behaviour.BurstShots = 3;
  behaviour.FireTimer = 2200 - 16;
  for (const PauseMove& m : moves) {
    ASSERT_TRUE(PrimeNextDraw(500, m.draw));
    Frame();
    EXPECT_EQ(behaviour.Firing, m.ends) << "FireTimer " << m.fireTimer;
    EXPECT_EQ(behaviour.FireTimer, m.ends ? 0 : m.fireTimer);
    EXPECT_EQ(behaviour.BurstShots, m.ends ? 0 : 3);
  }
  EXPECT_TRUE(EnemyShots().empty());
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossTest, ::testing::ValuesIn(kBossCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Bosses, FiringRuleTest, ::testing::ValuesIn(kBossCases), CaseName);

}  // namespace
