/*
 * Runs the three regular enemies through flight, death and contact with shots and the ship, mostly
 * by stepping the sprite engine frame by frame. Tables of kinds and weapons feed the parameterised
 * tests, so one body covers each kind, or each pair of kind and weapon. A hit takes an enemy from
 * Mode 0 to Mode 2, a corpse that no longer collides but drifts on until it is removed. Play holds
 * the weapon that picks the corpse and the score that a kill raises. The order in which sprites
 * are made matters, as it decides who moves first within a frame.
 */
#include "sprites/RegularEnemies.h"

#include <functional>
#include <string>
#include <vector>

#include "fixtures/SpriteFixture.h"
#include "sprites/TPlayerSprite.h"
#include "sprites/TTamaSprite.h"

namespace {

using Events = std::vector<std::string>;

class RegularEnemyTest : public SpriteFixture {
 protected:
  // A machine-gun shot of a ship parked in the top-left corner, out of the way.
  TTamaSprite* ShotAt(double x, double y) {
    // One ship is the Shooter of all shots in a test. A test that clears the sprites must set
    // ship_ back to null before the next call, or this would reuse a pointer to a sprite that is
    // gone.
    if (!ship_) ship_ = Make<TPlayerSprite>(0, 0);
    auto* shot = Make<TTamaSprite>(x, y);
    shot->Shooter = ship_;
    // The shot is made directly, not fired by the ship, so the count is raised by hand; the shot's
    // end takes it down again, as the burner test checks.
    ++ship_->ShotCount;
    return shot;
  }

  TPlayerSprite* ship_ = nullptr;
};

struct KindCase {
  const char* name;
  std::function<RegularEnemy*(TSpriteEngine&, GameServices&)> make;
  const char* className;
  const char* image;
  int width, height, frames;
};

// Wraps the making of a T in a call, so that a table row can carry a class as a plain value.
template <class T>
std::function<RegularEnemy*(TSpriteEngine&, GameServices&)> Maker() {
  return [](TSpriteEngine& engine, GameServices& game) { return engine.Create<T>(game); };
}

const KindCase kKinds[] = {
    {"UFO", Maker<TEnemyUFO>(), "TEnemyUFO", "Enemy-disk", 51, 124, 4},
    {"Attacker", Maker<TEnemyAttacker>(), "TEnemyAttacker", "Enemy-Attacker", 90, 130, 4},
    {"V", Maker<TEnemyV>(), "TEnemyV", "enemyv", 90, 125, 3},
};

class EnemyKindTest : public RegularEnemyTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EnemyKindTest, StartsFlyingOnItsPicture) {
  const KindCase& c = GetParam();
  RegularEnemy* enemy = c.make(form->SpriteEngine, form->Services());
  EXPECT_EQ(enemy->ClassName(), c.className);
  ExpectAnimation(*enemy, c.image, c.width, c.height, c.frames, true, 0.015);
  EXPECT_EQ(enemy->Z(), 1);
  EXPECT_EQ(enemy->Mode, 0);
  EXPECT_EQ(enemy->Life, 0);
  EXPECT_TRUE(enemy->CanCollide);
}

// Flying enemies leave by the left edge only: X below -Width.
TEST_P(EnemyKindTest, OnlyTheLeftEdgeRemovesAFlyingEnemy) {
  const KindCase& c = GetParam();
  struct Place {
    double x, y;
    bool removed;
  };
  // A first move takes 4.8 pixels off X.
  const double edge = -c.width + 4.8;
  // For the UFO, 51 wide, edge is -46.2: from there the first move ends at -51, which is not below
  // -Width, so it stays. From -46.3 it ends at -51.1 and goes. The other three places lie far past
  // the right, top and bottom of the screen.
  for (const Place& p : {Place{edge, 200, false}, Place{edge - 0.1, 200, true}, Place{900, 200, false},
                         Place{300, -2000, false}, Place{300, 3000, false}}) {
    RegularEnemy* enemy = c.make(form->SpriteEngine, form->Services());
    enemy->X = p.x;
    enemy->Y = p.y;
    Frames(1);
    EXPECT_EQ(Count<RegularEnemy>(), p.removed ? 0 : 1) << p.x << ", " << p.y;
    form->SpriteEngine.ClearSprites();
  }
}

struct WeaponDeath {
  std::int16_t weapon;
  const char* image;
  int width, height, frames;
};

class EnemyDeathTest : public RegularEnemyTest,
                       public ::testing::WithParamInterface<std::tuple<KindCase, WeaponDeath>> {};

// The corpse keeps the enemy's top-left corner, whatever its new size.
TEST_P(EnemyDeathTest, FirstHitKillsScoresAndShowsTheWeaponsCorpse) {
  const auto& [kind, death] = GetParam();
  Play.Weapon = death.weapon;
  Play.Score = 500;
  RegularEnemy* enemy = kind.make(form->SpriteEngine, form->Services());
  enemy->X = 300;
  enemy->Y = 200;
  // Not 0, so the check below shows that Hit itself starts MoveTime over.
  enemy->MoveTime = 96;
  enemy->AnimPosition = 2.5;
  enemy->Hit();
  EXPECT_EQ(enemy->Mode, 2);
  EXPECT_EQ(enemy->MoveTime, 0);
  EXPECT_FALSE(enemy->CanCollide);
  EXPECT_EQ(Play.Score, 1500);
  EXPECT_EQ(application.Events.Take(), Events{"sound:Explosion"});
  ExpectAnimation(*enemy, death.image, death.width, death.height, death.frames, false, 0.01);
  EXPECT_EQ(enemy->X, 300.0);
  EXPECT_EQ(enemy->Y, 200.0);
  std::string json;
  enemy->AppendTraceFields(json);
  EXPECT_EQ(json, ",\"mode\":2,\"life\":-1");
}

// The corpse drifts 4.8 pixels a frame, straight, and its animation of
// 0.16 frames a move never gets past frame 2 before it goes.
TEST_P(EnemyDeathTest, CorpseDriftsAndShowsOnlyItsFirstThreeFrames) {
  const auto& [kind, death] = GetParam();
  Play.Weapon = death.weapon;
  RegularEnemy* enemy = kind.make(form->SpriteEngine, form->Services());
  enemy->X = 300;
  enemy->Y = 200;
  enemy->Hit();
  std::vector<int> shown;
  for (int move = 1; Count<RegularEnemy>() == 1; ++move) {
    Frames(1);
    // The sprite is gone after its last move, so enemy must not be read any more.
    if (Count<RegularEnemy>() == 0) break;
    EXPECT_NEAR(enemy->X, 300 - 4.8 * move, 1e-9);
    EXPECT_EQ(enemy->Y, 200.0);
    shown.push_back(enemy->Frame());
  }
  // After move 6 the position is 0.96, still frame 0; move 7 makes it 1.12, move 13 makes it 2.08,
  // and the 14th move removes the corpse.
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2}));
}

INSTANTIATE_TEST_SUITE_P(Cases, EnemyKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Cases, EnemyDeathTest,
                         ::testing::Combine(::testing::ValuesIn(kKinds),
                                            ::testing::Values(WeaponDeath{0, "Explosion", 48, 32, 4},
                                                              WeaponDeath{1, "Burn", 65, 82, 8},
                                                              WeaponDeath{2, "shock", 102, 129, 3})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "Weapon" +
                                  std::to_string(std::get<1>(info.param).weapon);
                         });

TEST_F(RegularEnemyTest, DamagedWithoutAKillChangesNothing) {
  auto* enemy = Make<TEnemyV>(300, 200);
  enemy->Damaged(false);
  EXPECT_EQ(enemy->Mode, 0);
  EXPECT_EQ(Play.Score, 0);
  EXPECT_EQ(enemy->Image(), &form->ImageList.Find("enemyv"));
  EXPECT_TRUE(application.Events.Take().empty());
}

// ------------------------------------------------------------------ flying

// Sums of 2 cos(2 pi (16 k div 15) / 256), worked out apart from the game.
TEST_F(RegularEnemyTest, UfoSwingsDownThenUpAlongACosine) {
  // Starts far to the right, so that 240 moves of 4.8, 1152 pixels in all, stay clear of the left
  // edge that would remove it.
  auto* ufo = Make<TEnemyUFO>(10000, 0);
  Frames(1);
  EXPECT_DOUBLE_EQ(ufo->Y, 2.0) << "down first";
  struct After {
    int moves;
    double y;
  };
  int done = 1;
  // Counting k from 0, the first move adds the full 2 pixels. After 240 moves 16 * 240 / 15 is
  // 256, one whole turn of the cosine, and Y is back at 0.
  for (const After& a : {After{60, 78.309}, After{120, 3.753}, After{180, -74.557}, After{240, 0.0}}) {
    Frames(a.moves - done);
    done = a.moves;
    EXPECT_NEAR(ufo->Y, a.y, 0.001) << "after " << a.moves << " moves";
  }
  EXPECT_NEAR(ufo->X, 10000 - 240 * 4.8, 1e-6) << "a steady 4.8 a frame across";
}

// One pass of 32 doubles the way across to 9.6 but adds a single swing step, so the swing goes by
// passes as well as by time.
TEST_F(RegularEnemyTest, UfoSwingIsNotScaledByTheMoveCount) {
  auto* ufo = Make<TEnemyUFO>(10000, 0);
  form->SpriteEngine.MovePass(32);
  EXPECT_DOUBLE_EQ(ufo->Y, 2.0);
  EXPECT_DOUBLE_EQ(ufo->X, 10000 - 9.6);
}

class SpeedUpTest : public RegularEnemyTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(SpeedUpTest, OnePixelAFrameFasterEveryEightFrames) {
  RegularEnemy* enemy = GetParam().make(form->SpriteEngine, form->Services());
  enemy->X = 10000;
  enemy->Y = 200;
  std::vector<double> steps;
  for (int frame = 0; frame < 32; ++frame) {
    const double before = enemy->X;
    Frames(1);
    steps.push_back(before - enemy->X);
  }
  // The integer division makes the steps: 4.8 for frames 0 to 7, 5.8 up to 15, 6.8 up to 23 and
  // 7.8 up to 31.
  for (int frame = 0; frame < 32; ++frame) EXPECT_NEAR(steps[std::size_t(frame)], 4.8 + frame / 8, 1e-9) << frame;
  EXPECT_EQ(enemy->Y, 200.0);
}

// The drift comes off first and the speed-up after it: from X 52 the ninth
// move lands a last bit away from where the two taken together would put it.
TEST_P(SpeedUpTest, TakesTheDriftThenTheSpeedUpToTheLastBit) {
  RegularEnemy* enemy = GetParam().make(form->SpriteEngine, form->Services());
  // Sixteen moves end near -32.8, still right of the -90 at which either kind would be removed, so
  // enemy stays valid.
  enemy->X = 52;
  double expected = 52;
  for (int frame = 0; frame < 16; ++frame) {
    Frames(1);
    // Evaluated from left to right, with a rounding after each subtraction; adding 4.8 and frame /
    // 8 first could change the last bit.
    expected = expected - 4.8 - frame / 8;
    ASSERT_EQ(enemy->X, expected) << "frame " << frame;
  }
}

// The UFO is left out, as it keeps to 4.8 a frame and changes its Y.
INSTANTIATE_TEST_SUITE_P(Cases, SpeedUpTest, ::testing::Values(kKinds[1], kKinds[2]),
                         [](const auto& info) { return std::string(info.param.name); });

// --------------------------------------------------------- shots and kills

// The first move of a corpse that comes after the shot falls in the frame
// of the kill, so it is gone a frame sooner.
TEST_F(RegularEnemyTest, CorpseShowsThirteenOrFourteenFramesByItsPlaceInTheMovePass) {
  struct Order {
    bool enemyFirst;
    int framesShown;
  };
  for (const Order& o : {Order{false, 13}, Order{true, 14}}) {
    form->SpriteEngine.ClearSprites();
    ship_ = nullptr;
    // Sprites made first move first. With the shot first, the corpse already moves in the frame of
    // the kill and 13 frames show it. With the enemy first, the kill comes after its move, so that
    // frame shows an unmoved corpse and 13 more follow.
    TEnemyAttacker* enemy = o.enemyFirst ? Make<TEnemyAttacker>(300, 200) : nullptr;
    ShotAt(280, 250);
    if (!enemy) enemy = Make<TEnemyAttacker>(300, 200);
    int shown = 0;
    for (int frame = 0; frame < 40; ++frame) {
      Frames(1);
      // Mode is read only once the count has shown that the enemy still exists.
      shown += Count<TEnemyAttacker>() == 1 && enemy->Mode == 2;
    }
    EXPECT_EQ(shown, o.framesShown) << (o.enemyFirst ? "enemy first" : "shot first");
  }
}

TEST_F(RegularEnemyTest, BurnerShotOverFourEnemiesKillsAllFour) {
  Play.Weapon = 1;
  ShotAt(100, 200);  // 600 x 67
  application.Events.Take();
  // The shot as placed spans x 100 to 700 and y 200 to 267. Each enemy reaches into that area,
  // even the last UFO with its x 620 to 671.
  std::vector<RegularEnemy*> enemies{Make<TEnemyUFO>(150, 150), Make<TEnemyAttacker>(300, 150),
                                      Make<TEnemyV>(450, 150), Make<TEnemyUFO>(620, 150)};
  Frames(1);
  for (RegularEnemy* enemy : enemies) EXPECT_EQ(enemy->Mode, 2);
  EXPECT_EQ(Play.Score, 4000);
  EXPECT_EQ(application.Events.Take(), Events(4, "sound:Explosion"));
  EXPECT_EQ(Count<TTamaSprite>(), 0) << "the shot dies at its first contact";
  EXPECT_EQ(ship_->ShotCount, 0);
}

TEST_F(RegularEnemyTest, EnemyHitByTwoShotsInOneFrameDiesOnce) {
  auto* enemy = Make<TEnemyV>(300, 200);
  ShotAt(290, 250);
  TTamaSprite* second = ShotAt(295, 260);
  // The first shot's hit turns CanCollide off, which lets the second pass in the same frame
  // without another 1000 points.
  Frames(1);
  EXPECT_EQ(enemy->Mode, 2);
  EXPECT_EQ(Play.Score, 1000);
  EXPECT_EQ(application.Events.Take(), Events{"sound:Explosion"});
  ASSERT_EQ(Count<TTamaSprite>(), 1);
  EXPECT_EQ(Newest<TTamaSprite>(), second) << "the second shot no longer finds it and flies on";
  EXPECT_NEAR(second->X, 295 + 12.8, 1e-9);
}

TEST_F(RegularEnemyTest, CorpsesDoNotStopShots) {
  auto* enemy = Make<TEnemyUFO>(300, 200);
  enemy->Hit();
  application.Events.Take();
  auto* shot = ShotAt(290, 250);
  Frames(2);
  EXPECT_EQ(Count<TTamaSprite>(), 1);
  EXPECT_EQ(Play.Score, 1000);
  EXPECT_TRUE(application.Events.Take().empty());
  EXPECT_NEAR(shot->X, 290 + 2 * 12.8, 1e-9);
}

TEST_F(RegularEnemyTest, AFlyingEnemyKillsTheShip) {
  auto* ship = Make<TPlayerSprite>(100, 100);
  Make<TEnemyAttacker>(220, 100);
  // From 220 the Attacker is at 200.8 after four moves and at 196 after five. The ship's state
  // changes in the pass after that first overlap.
  Frames(5);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
  Frames(1);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Exploding) << "the Attacker passed the ship's right edge, x 199, in its 5th move";
}

}  // namespace
