/*
 * Follows the player's ship through steering, firing and death. Tests place sprites in the engine,
 * set the held inputs and run whole frames, then read the ship's state, its shots, the event log
 * and Play. Time is counted in frames of 16 ms, from which the expected shot times and frame
 * numbers follow. The ship and its shots are tied together by Shooter and ShotCount, which has to
 * match the shots alive. The death tests run on until the ship sets Play.NextScene.
 */
#include "sprites/TPlayerSprite.h"

#include <string>
#include <vector>

#include "fixtures/SpriteFixture.h"
#include "sprites/RegularEnemies.h"
#include "sprites/TBakuhatu.h"
#include "sprites/TEnemyTama.h"
#include "sprites/TTamaSprite.h"

namespace {

using Events = std::vector<std::string>;

class PlayerTest : public SpriteFixture {
 protected:
  TPlayerSprite* Ship(double x = 20, double y = 175) { return Make<TPlayerSprite>(x, y); }

  // A bare enemy of the given size: something the ship dies on.
  TEnemy* Obstacle(double x, double y, int width = 40, int height = 40) {
    // Make takes only a position, and the overlap depends on the size, so it is set by hand.
    auto* enemy = Make<TEnemy>(x, y);
    enemy->Width = width;
    enemy->Height = height;
    return enemy;
  }

  // Keeps the engine's order, oldest shot first, which the weapon change test relies on.
  std::vector<TTamaSprite*> Shots() const {
    std::vector<TTamaSprite*> shots;
    for (TSprite* sprite : form->SpriteEngine.Sprites())
      if (auto* shot = dynamic_cast<TTamaSprite*>(sprite)) shots.push_back(shot);
    return shots;
  }

  // A shot of the ship's that lives for hundreds of frames, far to the left.
  TTamaSprite* SlowToLeave(TPlayerSprite* ship) {
    auto* shot = Make<TTamaSprite>(-10000, 0);
    shot->Shooter = ship;
    // Shooter and ShotCount go together: when the shot is removed its shooter's count goes down by
    // one, so a shot not counted here would leave the count one too low.
    ++ship->ShotCount;
    return shot;
  }
};

TEST_F(PlayerTest, StartsFlyingMidLeftOnTheMachinePicture) {
  auto* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  ExpectAnimation(*ship, "Machine", 99, 130, 4, true, 0.015);
  EXPECT_EQ(ship->X, 20.0);
  EXPECT_EQ(ship->Y, 175.0) << "240 - 130 / 2";
  EXPECT_EQ(ship->Z(), 0);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
  EXPECT_EQ(ship->ClassName(), "TPlayerSprite");
  std::string json;
  ship->AppendTraceFields(json);
  EXPECT_EQ(json, ",\"state\":0,\"shots\":0");
}

// ------------------------------------------------------------------ steering

struct SteerCase {
  const char* name;
  double x, y;
  TInputStates held;
  double expectedX, expectedY;
};

// The field follows from the ship's size of 99 x 130: x runs from 0 to 640 - 99 = 541 and y from 0
// to 480 - 130 = 350.
class SteerTest : public PlayerTest, public ::testing::WithParamInterface<SteerCase> {};

TEST_P(SteerTest, FourPixelsAFrameInsideTheField) {
  const SteerCase& c = GetParam();
  TPlayerSprite* ship = Ship(c.x, c.y);
  form->DXInput.States = c.held;
  Frames(1);
  EXPECT_EQ(ship->X, c.expectedX);
  EXPECT_EQ(ship->Y, c.expectedY);
}

// A part step ends on the edge: 539 + 4 = 543 becomes 541, and 2 - 4 = -2 becomes 0. The last case
// holds no key, so the clamp must run without any steering.
INSTANTIATE_TEST_SUITE_P(
    Cases, SteerTest,
    ::testing::Values(SteerCase{"Still", 100, 100, 0, 100, 100}, SteerCase{"Up", 100, 100, InputBit(InputUp), 100, 96},
                      SteerCase{"Down", 100, 100, InputBit(InputDown), 100, 104},
                      SteerCase{"Left", 100, 100, InputBit(InputLeft), 96, 100},
                      SteerCase{"Right", 100, 100, InputBit(InputRight), 104, 100},
                      SteerCase{"UpAndDownCancel", 100, 100, InputBit(InputUp) | InputBit(InputDown), 100, 100},
                      SteerCase{"LeftAndRightCancel", 100, 100, InputBit(InputLeft) | InputBit(InputRight), 100, 100},
                      SteerCase{"Diagonal", 100, 100, InputBit(InputDown) | InputBit(InputRight), 104, 104},
                      SteerCase{"LeftEdgeClampsAPartStep", 2, 100, InputBit(InputLeft), 0, 100},
                      SteerCase{"RightEdgeHolds", 541, 100, InputBit(InputRight), 541, 100},
                      SteerCase{"RightEdgeClampsAPartStep", 539, 100, InputBit(InputRight), 541, 100},
                      SteerCase{"TopEdgeClampsAPartStep", 100, 3, InputBit(InputUp), 100, 0},
                      SteerCase{"BottomEdgeClampsAPartStep", 100, 348, InputBit(InputDown), 100, 350},
                      SteerCase{"TopLeftCorner", 0, 0, InputBit(InputUp) | InputBit(InputLeft), 0, 0},
                      SteerCase{"TopRightCorner", 541, 0, InputBit(InputUp) | InputBit(InputRight), 541, 0},
                      SteerCase{"BottomLeftCorner", 0, 350, InputBit(InputDown) | InputBit(InputLeft), 0, 350},
                      SteerCase{"BottomRightCorner", 541, 350, InputBit(InputDown) | InputBit(InputRight), 541, 350},
                      SteerCase{"OutsideIsPulledIn", -30, 900, 0, 0, 350}),
    [](const auto& info) { return std::string(info.param.name); });

// The left clamp comes before the right one: on a picture wider than the
// field the right one wins and puts the ship left of the field's edge.
TEST_F(PlayerTest, ClampsLeftThenRight) {
  // From -5 the left clamp gives 0, then the right one gives 640 - 1608 = -968. In the other order
  // the ship would end at 0.
  TPlayerSprite* ship = Ship(-5, 100);
  ship->SetImage(form->ImageList.Find("bck"));  // 1608 wide
  Frames(1);
  EXPECT_EQ(ship->X, 640.0 - 1608.0);
}

TEST_F(PlayerTest, DirectionsHeldThroughASceneChangeKeepSteering) {
  Hold({InputRight, InputButton1});
  form->Services().StartScene(SceneId::None);
  TPlayerSprite* ship = Ship(100, 100);
  // Eight frames is when a ship with its button held fires first, so the missing shot means
  // something; 8 x 4 pixels take it from 100 to 132.
  Frames(8);
  EXPECT_EQ(ship->X, 132.0);
  EXPECT_EQ(Shots().size(), 0u) << "the button counts as released after the change";
}

// ------------------------------------------------------------------- firing

TEST_F(PlayerTest, FirstShotLeavesInTheEighthFrameAtTheNose) {
  TPlayerSprite* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  Hold({InputButton1});
  Frames(7);
  EXPECT_TRUE(Shots().empty());
  Frames(1);
  ASSERT_EQ(Shots().size(), 1u);
  TTamaSprite* shot = Shots()[0];
  // The nose is the ship's right edge, 20 + 99. The shot is still there because it first moves in
  // the next frame.
  EXPECT_EQ(shot->X, 119.0);
  // The ship's middle, 175 + 65, less half the shot's height, 5 / 2 = 2 in whole numbers, less 10.
  EXPECT_EQ(shot->Y, 228.0);
  EXPECT_EQ(shot->Z(), 2);
  EXPECT_EQ(shot->Shooter, ship);
  EXPECT_EQ(ship->ShotCount, 1);
  // The time is that of the seven frames before this one, 7 x 16; the frame that fires is not yet
  // counted in.
  EXPECT_EQ(ship->LastShotTime, 112);
  EXPECT_TRUE(application.Events.Take().empty()) << "the machine gun is silent";
}

TEST_F(PlayerTest, ShotFliesTwelvePointEightAFrameAndLeavesAfterFortyOneMoves) {
  TPlayerSprite* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  Hold({InputButton1});
  Frames(8);
  // Released, so that no second shot upsets the count while the first one crosses the screen.
  Hold({});
  ASSERT_EQ(Shots().size(), 1u);
  TTamaSprite* shot = Shots()[0];
  Frames(40);
  ASSERT_EQ(Shots().size(), 1u);
  // That is 631 after 40 moves; the next one would take it to 643.8.
  EXPECT_NEAR(shot->X, 119 + 40 * 12.8, 1e-9);
  EXPECT_EQ(shot->Y, 228.0);
  Frames(1);
  EXPECT_TRUE(Shots().empty()) << "its X reached 640 in its 41st move";
  EXPECT_EQ(ship->ShotCount, 0);
}

TEST_F(PlayerTest, HeldButtonFiresEverySeventhFrame) {
  TPlayerSprite* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  Hold({InputButton1});
  std::vector<int> firedIn;
  for (int frame = 1; frame <= 40; ++frame) {
    // A changed LastShotTime marks a shot. This catches the first one as well, since its time is
    // 112 and not 0.
    const std::int32_t before = ship->LastShotTime;
    Frames(1);
    if (ship->LastShotTime != before) firedIn.push_back(frame);
  }
  // Six frames, 96 ms, are too short between shots and seven, 112 ms, are enough. By frame 40 the
  // oldest shot has made 32 moves and reached 528.6, so all five are still alive.
  EXPECT_EQ(firedIn, (std::vector<int>{8, 15, 22, 29, 36}));
  EXPECT_EQ(ship->ShotCount, 5);
  EXPECT_EQ(int(Shots().size()), ship->ShotCount);
}

// Eight of the ship's shots alive stop the firing; the shot that frees a
// place is replaced as soon as the refire time has passed.
struct LimitCase {
  const char* name;
  int freedAfterFrame;
  int nextShotInFrame;
};

class ShotLimitTest : public PlayerTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ShotLimitTest, EightAliveFireNothingUntilOneGoes) {
  const LimitCase& c = GetParam();
  TPlayerSprite* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  std::vector<TTamaSprite*> lingering;
  for (int i = 0; i < 7; ++i) lingering.push_back(SlowToLeave(ship));
  Hold({InputButton1});
  Frames(8);
  ASSERT_EQ(ship->ShotCount, 8) << "seven lingering and the first fired";
  ASSERT_EQ(ship->LastShotTime, 112);
  Frames(c.freedAfterFrame - 8);
  EXPECT_EQ(ship->ShotCount, 8) << "nothing fired while eight are alive";
  lingering[3]->MarkDead();
  // MarkDead only marks the shot; the place comes back when the dead pass removes it.
  form->SpriteEngine.DeadPass();
  EXPECT_EQ(ship->ShotCount, 7) << "a freed shot gives its place back";
  // Runs up to the frame before the expected shot: none for frames 30 and 31, five for frames 9
  // and 15.
  Frames(c.nextShotInFrame - c.freedAfterFrame - 1);
  EXPECT_EQ(ship->ShotCount, 7);
  Frames(1);
  EXPECT_EQ(ship->ShotCount, 8);
  // A shot in frame n carries the time (n - 1) x 16: frame 15 gives 224, which is 112 after the
  // first shot, and frame 31 gives 480.
  EXPECT_EQ(ship->LastShotTime, (c.nextShotInFrame - 1) * 16);
  EXPECT_EQ(int(Shots().size()), ship->ShotCount);
}

// In the first case the refire time is long over, so the very next frame fires. In the second the
// place is free early, and the ship still waits out its seven frames.
INSTANTIATE_TEST_SUITE_P(Cases, ShotLimitTest,
                         ::testing::Values(LimitCase{"LongAfterTheLastShot", 30, 31},
                                           LimitCase{"SoonAfterTheLastShot", 9, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

struct WeaponCase {
  const char* name;
  std::int16_t weapon;
  const char* image;
  int width, height, frames;
  Events sounds;
};

class WeaponTest : public PlayerTest, public ::testing::WithParamInterface<WeaponCase> {};

TEST_P(WeaponTest, WeaponOfTheMomentPicksPictureAndSound) {
  const WeaponCase& c = GetParam();
  Play.Weapon = c.weapon;
  form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  Hold({InputButton1});
  Frames(8);
  ASSERT_EQ(Shots().size(), 1u);
  TTamaSprite* shot = Shots()[0];
  ExpectAnimation(*shot, c.image, c.width, c.height, c.frames, true, 0.015);
  EXPECT_EQ(shot->X, 119.0);
  // Half the height is cut to a whole number: 67 / 2 = 33 gives 197 for the burner, 33 / 2 = 16
  // gives 214 for the shocker.
  EXPECT_EQ(shot->Y, 175 + 65 - c.height / 2 - 10);
  EXPECT_EQ(application.Events.Take(), c.sounds);
  Frames(1);
  EXPECT_NEAR(shot->X, 119 + 12.8, 1e-9) << "one speed for every weapon";
}

INSTANTIATE_TEST_SUITE_P(Cases, WeaponTest,
                         ::testing::Values(WeaponCase{"MachineGun", 0, "Bounce", 19, 5, 1, {}},
                                           WeaponCase{"Burner", 1, "Bounceh", 600, 67, 4, {"sound:fire"}},
                                           WeaponCase{"Shocker", 2, "elec", 300, 33, 2, {"sound:elec"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerTest, ChangingWeaponLeavesFlyingShotsAsTheyAre) {
  Play.Weapon = 1;
  form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  Hold({InputButton1});
  Frames(8);
  Play.Weapon = 2;
  // Seven frames bring the second shot, in frame 15, while the first is still on screen.
  Frames(7);
  const std::vector<TTamaSprite*> shots = Shots();
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0]->Image(), &form->ImageList.Find("Bounceh"));
  EXPECT_EQ(shots[0]->Width, 600);
  EXPECT_EQ(shots[1]->Image(), &form->ImageList.Find("elec"));
}

// -------------------------------------------------------------------- death

// What the ship looked like after each frame.
struct Look {
  std::int32_t state;
  bool visible;
  int frame;
};

class DeathTest : public PlayerTest {
 protected:
  // Runs frames until the ship has asked for a scene; returns the frames
  // after the touch, with the touch frame first.
  std::vector<Look> RunToTheEnd(TPlayerSprite* ship) {
    std::vector<Look> looks;
    // The cap of 200 frames ends the loop should the ship never ask for a scene; a full sequence
    // takes 108.
    while (Play.NextScene == SceneId::None && looks.size() < 200) {
      Frames(1);
      looks.push_back({ship->PlayerState, ship->Visible, ship->Frame()});
    }
    return looks;
  }
};

TEST_F(DeathTest, TouchTurnsTheShipIntoAnExplosionAtItsCorner) {
  TPlayerSprite* ship = Ship(100, 100);
  // The ship covers x 100 to 199 and y 100 to 230, so an obstacle of 40 x 40 at 150, 150 lies
  // wholly inside it.
  Obstacle(150, 150);
  Frames(1);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Exploding);
  EXPECT_FALSE(ship->CanCollide);
  EXPECT_EQ(ship->MoveTime, 16);
  ExpectAnimation(*ship, "Explosion", 48, 32, 4, false, 0.015);
  EXPECT_EQ(ship->X, 100.0);
  EXPECT_EQ(ship->Y, 100.0);
  EXPECT_EQ(application.Events.Take(), Events{"sound:Explosion"});
  std::string json;
  ship->AppendTraceFields(json);
  EXPECT_EQ(json, ",\"state\":1,\"shots\":0");
}

TEST_F(DeathTest, ExplosionShowsThirteenFramesAndTheSceneComesInTheHundredAndSeventh) {
  TPlayerSprite* ship = Ship(100, 100);
  Obstacle(150, 150);
  // Held throughout, so that a ship that still steered or fired after the touch would show it.
  Hold({InputRight, InputButton1});
  const std::vector<Look> looks = RunToTheEnd(ship);
  ASSERT_EQ(looks.size(), 1u + 107u) << "the touch frame and 107 after it";
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(looks[i].state, TPlayerSprite::Exploding) << "frame " << i;
    EXPECT_TRUE(looks[i].visible) << "frame " << i;
    // The animation starts afresh at 0 in the touch frame and gains 0.24 a frame: frame 5 is at
    // 1.2 and shows picture 1, frame 12 at 2.88 still shows picture 2. The fourth picture is never
    // reached.
    EXPECT_EQ(looks[i].frame, int(i * 0.24)) << "frame " << i;
  }
  for (std::size_t i = 13; i < looks.size(); ++i) {
    EXPECT_EQ(looks[i].state, TPlayerSprite::Gone) << "frame " << i;
    EXPECT_FALSE(looks[i].visible) << "frame " << i;
  }
  EXPECT_EQ(ship->X, 104.0) << "it steered in the touch frame, then no more";
  EXPECT_TRUE(Shots().empty()) << "nor fire";
}

TEST_F(DeathTest, TheDeathSoundStartsOncePerEnemyTouched) {
  for (int enemies : {1, 2, 3}) {
    // Removes the ship and obstacles of the round before, which would otherwise touch the new
    // ones.
    form->SpriteEngine.ClearSprites();
    application.Events.Take();
    Ship(100, 100);
    // At x 150, 160 and 170 all of them overlap the ship in the same frame. The sound comes for
    // each, though the first touch already ends the flying state.
    for (int i = 0; i < enemies; ++i) Obstacle(150 + 10 * i, 150);
    Frames(1);
    EXPECT_EQ(application.Events.Take(), Events(std::size_t(enemies), "sound:Explosion")) << enemies;
  }
}

// What the ship asks for at the end of its death, by level and lives. A scene of 0 means that none
// is asked for.
struct EndCase {
  const char* name;
  std::int16_t level, lives;
  std::uint8_t scene;
  std::int16_t livesAfter;
};

// Built on the windowed fixture and not on PlayerTest, so the ship and the enemy are made by hand
// below.
class DeathEndTest : public SpriteFixtureOn<WindowedGameFixture>, public ::testing::WithParamInterface<EndCase> {};

// In a window the fade only waits, so the pause is plain to see on the clock.
TEST_P(DeathEndTest, TakesALifeAndAsksForTheSceneByLevel) {
  const EndCase& c = GetParam();
  Play.Level = c.level;
  Play.Lives = c.lives;
  TPlayerSprite* ship = Make<TPlayerSprite>(100, 100);
  auto* enemy = Make<TEnemy>(150, 150);
  enemy->Width = enemy->Height = 40;
  Frames(1 + 106);  // the touch, then 106 frames
  // One frame before the end nothing may have changed yet: the life goes and the scene is asked
  // for in the same frame.
  EXPECT_EQ(Play.Lives, c.lives);
  EXPECT_EQ(Play.NextScene, SceneId::None);
  // Drops the sound of the touch, leaving the log to the last frame.
  application.Events.Take();
  const std::uint32_t before = Tick();
  Frames(1);
  EXPECT_EQ(Play.Lives, c.livesAfter);
  EXPECT_EQ(Play.NextScene, SceneId(c.scene));
  EXPECT_EQ(application.Events.Take(), (Events{"sound:SceneMov", "fade:0:300"}));
  // About 300 + 83.3 + 200 = 583.3 ms, all of it spent inside this one frame.
  EXPECT_NEAR(Tick() - before, 300 + 5 * 1000.0 / 60 + 200, 1.0) << "the fade, its five fills, then 200 ms";
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Gone);
}

// With a life to take, the scene is twice the level: 2, 4, 6 or 8. The last life still counts, so
// 1 goes to 0 and the level's scene follows; with 0 already, scene 3 is asked for and the count
// does not go below 0. For levels 2 to 4 these are not the scenes that start the level itself,
// which are 5, 7 and 9.
INSTANTIATE_TEST_SUITE_P(Cases, DeathEndTest,
                         ::testing::Values(EndCase{"Level1", 1, 2, 2, 1}, EndCase{"Level2", 2, 1, 4, 0},
                                           EndCase{"Level3", 3, 2, 6, 1}, EndCase{"Level4", 4, 5, 8, 4},
                                           EndCase{"NoLifeLeftInLevel1", 1, 0, 3, 0},
                                           EndCase{"NoLifeLeftInLevel4", 4, 0, 3, 0},
                                           EndCase{"NoSuchLevelAsksForNothing", 0, 2, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeathTest, GodModeDuringTheSequenceChangesNothing) {
  TPlayerSprite* ship = Ship(100, 100);
  Obstacle(150, 150);
  Frames(1);
  Play.GodMode = true;
  Frames(5);
  Play.GodMode = false;
  Frames(10);
  Play.GodMode = true;
  const std::vector<Look> looks = RunToTheEnd(ship);
  // The touch frame, 5 and 10 frames have already run, 16 of the 108, so 92 remain whatever god
  // mode was in between.
  EXPECT_EQ(looks.size(), 1u + 107u - 16u);
  EXPECT_EQ(Play.NextScene, SceneId::Level1) << "level 1 again";
}

// ---------------------------------------------------------------- god mode

TEST_F(PlayerTest, GodModeFliesThroughEnemiesAndDiesInTheNextMoveWithoutIt) {
  Play.GodMode = true;
  TPlayerSprite* ship = Ship(100, 100);
  Obstacle(150, 150);
  // The obstacle overlaps the ship all this time, so the touch must be tested afresh in each move
  // for the ship to die as soon as god mode ends.
  Frames(20);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
  EXPECT_TRUE(ship->CanCollide);
  EXPECT_TRUE(application.Events.Take().empty());
  Play.GodMode = false;
  Frames(1);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Exploding);
  EXPECT_EQ(application.Events.Take(), Events{"sound:Explosion"});
}

TEST_F(PlayerTest, GodModeShipsShotsStillKill) {
  Play.GodMode = true;
  TPlayerSprite* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  auto* ufo = Make<TEnemyUFO>(300, 150);
  Hold({InputButton1});
  // The first shot leaves in frame 8, which gives it 12 frames to reach the enemy.
  Frames(20);
  EXPECT_EQ(ufo->Mode, 2);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
}

// Only enemies kill: explosions, the ship's own shots and dying enemies
// (which no longer collide) overlap it harmlessly.
TEST_F(PlayerTest, OnlyCollidableEnemiesKill) {
  TPlayerSprite* ship = Ship(100, 100);
  Make<TBakuhatu>(120, 120);
  SlowToLeave(ship)->X = 110;
  auto* corpse = Make<TEnemyAttacker>(130, 100);
  corpse->Hit();
  // Drops what the hit itself logged, so that a sound found later could come only from the ship's
  // death.
  application.Events.Take();
  Frames(3);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
  EXPECT_TRUE(application.Events.Take().empty());
}

TEST_F(PlayerTest, ShotsFlyOnAfterTheShipDiesAndStillKill) {
  TPlayerSprite* ship = form->SpriteEngine.Create<TPlayerSprite>(form->Services());
  Hold({InputButton1});
  Frames(8);
  ASSERT_EQ(ship->ShotCount, 1);
  // Placed on the ship's own corner it ends at x 60, behind the shot that has just left at 119, so
  // it kills the ship without stopping the shot.
  Obstacle(ship->X, ship->Y);
  auto* ufo = Make<TEnemyUFO>(500, 150);
  Frames(1);
  ASSERT_EQ(ship->PlayerState, TPlayerSprite::Exploding);
  Frames(30);
  EXPECT_EQ(ufo->Mode, 2);
  EXPECT_EQ(Play.Score, 1000);
  // After 31 moves the shot would be at 515.8, still on screen, so it was the hit that removed it.
  // The count goes down even though the ship is already dead.
  EXPECT_EQ(ship->ShotCount, 0);
}

// --------------------------------------------------------- enemy shots

TEST_F(PlayerTest, AnEnemyShotKillsTheShipAndFliesOnThroughIt) {
  TPlayerSprite* ship = Ship(100, 100);
  auto* bullet = Make<TEnemyTama>(210, 150);
  // The ship's right edge is at 199 and the shot goes 210, 200.4, 190.8. The ship was created
  // first and tests for a touch before the shot moves, so the overlap of the 2nd frame is noticed
  // in the 3rd.
  Frames(2);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
  Frames(1);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Exploding) << "the shot passed the ship's right edge, x 199, in its 2nd move";
  EXPECT_EQ(application.Events.Take(), Events{"sound:Explosion"});
  Frames(12);
  EXPECT_EQ(Count<TEnemyTama>(), 1);
  EXPECT_NEAR(bullet->X, 210 - 15 * 9.6, 1e-9);
  EXPECT_TRUE(application.Events.Take().empty()) << "the dead ship no longer collides";
}

TEST_F(PlayerTest, GodModeFliesThroughEnemyShots) {
  Play.GodMode = true;
  TPlayerSprite* ship = Ship(100, 100);
  Make<TEnemyTama>(150, 150);
  // The shot goes from 150 to 121.2, inside the ship's width the whole time.
  Frames(3);
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Flying);
  EXPECT_EQ(Count<TEnemyTama>(), 1);
}

TEST_F(PlayerTest, PlayerShotsPassThroughEnemyShots) {
  TPlayerSprite* ship = Ship(0, 0);
  auto* shot = SlowToLeave(ship);
  shot->X = 300;
  shot->Y = 300;
  auto* bullet = Make<TEnemyTama>(320, 300);
  // One move takes the shot from 300 to 312.8 and the bullet from 320 to 310.4, so they cross.
  Frames(1);
  EXPECT_EQ(Count<TTamaSprite>(), 1);
  EXPECT_EQ(bullet->CanCollide, true);
  // A hit would have left -1 here and, with no lives to spare, ended the bullet's collisions.
  EXPECT_EQ(bullet->Life, 0) << "never hit";
  EXPECT_NEAR(shot->X, 312.8, 1e-9);
}

}  // namespace
