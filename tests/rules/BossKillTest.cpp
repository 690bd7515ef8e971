#include <algorithm>
#include <string>
#include <vector>

#include "rules/BossCases.h"
#include "sprites/TBakuhatu.h"
#include "sprites/TPlayerSprite.h"

namespace {

// Stands in for the player's shot where a test needs it on a chosen pixel of
// the boss: the real shot flies on in the same pass in which the boss sways.
// On its move it takes its place on its target, then hits every enemy it
// touches and dies, as the player's shot does.
class TTestShot : public TImageSprite {
 public:
  TTestShot(TSpriteEngine& engine, GameServices& game) : TImageSprite(engine) { SetImage(game.Image("Bounce")); }

  const TSprite* target = nullptr;
  int dx = 0, dy = 0;  // from the target's top-left corner

  void Aim() {
    X = target->X + dx;
    Y = target->Y + dy;
  }

 protected:
  void OnMove(int moveCount) override {
    TImageSprite::OnMove(moveCount);
    Aim();
    Engine().CheckCollisions(this);
  }
  void OnCollide(TSprite* other, bool&) override {
    if (auto* enemy = dynamic_cast<TEnemy*>(other)) {
      enemy->Hit();
      MarkDead();
    }
  }
};

template <class Fixture>
class BossKill : public BossFixture<Fixture> {
 protected:
  std::vector<std::string> Events() { return this->application.Events.Take(); }
  std::uint32_t Tick() { return this->backend.Devices().clock.TickCount(); }

  // Every hit but the last.
  void WearDown() {
    while (this->boss->Life > 1) this->boss->Hit();
    Events();
  }
  // A boss that has fought for a while, killed.
  void KillAfter(int frames) {
    this->SpawnAndHalt();
    this->Frames(frames);
    WearDown();
    this->boss->Hit();
  }

  std::vector<std::string> KillEvents() {
    std::vector<std::string> events = {"stop:music", "sound:bossdead"};
    if (this->GetParam().flashes) events.insert(events.end(), 4, "flash:200");
    return events;
  }

  // A shot aimed at the boss; the boss's animation is held, so a place
  // chosen by its picture now still fits when the shot moves.
  TTestShot* ShotAtBoss(int dx, int dy) {
    this->boss->AnimStep = 0;
    auto* shot = this->Engine().template Create<TTestShot>(this->form->Services());
    shot->target = this->boss;
    shot->dx = dx;
    shot->dy = dy;
    shot->Aim();
    return shot;
  }

  std::vector<TBakuhatu*> Explosions() {
    std::vector<TBakuhatu*> explosions;
    for (TSprite* sprite : this->Engine().Sprites())
      if (auto* explosion = dynamic_cast<TBakuhatu*>(sprite)) explosions.push_back(explosion);
    return explosions;
  }
};

using BossKillTest = BossKill<GameFixture>;
using BossKillInAWindowTest = BossKill<WindowedGameFixture>;

TEST_P(BossKillTest, EveryHitButTheLastRingsAndScores100) {
  const BossCase& c = GetParam();
  SpawnAndHalt();
  for (std::int32_t hit = 1; hit < c.life; ++hit) {
    boss->Hit();
    ASSERT_EQ(Events(), std::vector<std::string>{"sound:kan!!"}) << "hit " << hit;
    ASSERT_EQ(Play.Score, 100 * hit) << "hit " << hit;
    ASSERT_EQ(boss->Mode, 1) << "hit " << hit;
    ASSERT_TRUE(boss->CanCollide) << "hit " << hit;
  }
  EXPECT_EQ(boss->Life, 1);
}

// A whole fight: 100 for each hit that does not kill, the kill bonus, and
// 1000 for each of the 21 explosions on the boss's next move.
TEST_P(BossKillTest, TheKillStopsTheMusicAndTheWholeFightScoresByTheTable) {
  const BossCase& c = GetParam();
  SpawnAndHalt();
  Frames(50);
  WearDown();
  const std::int32_t hits = 100 * (c.life - 1);
  ASSERT_EQ(Play.Score, hits);
  const std::uint32_t before = Tick();
  boss->Hit();
  EXPECT_EQ(Events(), KillEvents());
  EXPECT_EQ(boss->Life, 0);
  EXPECT_FALSE(boss->CanCollide);
  EXPECT_EQ(boss->Mode, 2);
  EXPECT_EQ(Behaviour().BossTime, 0);
  EXPECT_EQ(Play.Score, hits + c.killBonus);
  // Four flashes of 100 ms each way hold the game in full screen.
  if (c.flashes) {
    EXPECT_GE(Tick() - before, 800u);
  } else {
    EXPECT_EQ(Tick(), before);
  }
  EXPECT_TRUE(Explosions().empty());
  Frame();
  EXPECT_EQ(Explosions().size(), 21u);
  EXPECT_EQ(boss->Mode, 3);
  EXPECT_EQ(Play.Score, hits + c.killBonus + 21000);
  Frames(100);
  EXPECT_EQ(Play.Score, hits + c.killBonus + 21000);
  EXPECT_EQ(Explosions().size(), 21u);
}

// In a window the screen cannot flash: the kill goes on at once.
TEST_P(BossKillInAWindowTest, TheFlashesReturnAtOnce) {
  SpawnAndHalt();
  WearDown();
  const std::uint32_t before = Tick();
  boss->Hit();
  EXPECT_EQ(Tick(), before);
  EXPECT_EQ(Events(), KillEvents());
  EXPECT_EQ(boss->Mode, 2);
}

// Each explosion draws its start frame, then its X, then its Y, all from
// the shared generator; the boss stays where it died, still animating.
TEST_P(BossKillTest, ExplosionsAreScatteredOverTheBossAboveEverything) {
  const BossCase& c = GetParam();
  KillAfter(30);
  const double x = boss->X, y = boss->Y;
  Play.Seed = 0;
  Frame();
  const std::vector<TBakuhatu*> explosions = Explosions();
  ASSERT_EQ(explosions.size(), 21u);
  Play.Seed = 0;
  for (std::size_t i = 0; i < explosions.size(); ++i) {
    const std::int32_t frame = Random(4);
    const std::int32_t dx = Random(c.width);
    const std::int32_t dy = Random(c.height);
    EXPECT_EQ(explosions[i]->Frame(), frame) << i;
    EXPECT_DOUBLE_EQ(explosions[i]->X, dx + x - 16) << i;
    EXPECT_DOUBLE_EQ(explosions[i]->Y, dy + y - 16) << i;
    EXPECT_EQ(explosions[i]->Z(), 10) << i;
  }
  const double anim = boss->AnimPosition;
  Frames(201);  // not a whole number of turns of its two frames
  EXPECT_EQ(boss->X, x);
  EXPECT_EQ(boss->Y, y);
  EXPECT_NE(boss->AnimPosition, anim);
  EXPECT_FALSE(boss->IsDead());
  EXPECT_EQ(Engine().DrawOrder().back()->Z(), 10) << "the explosions are drawn over the boss";
}

TEST_P(BossKillTest, AsksForTheNextScene657FramesAfterTheExplosions) {
  const BossCase& c = GetParam();
  KillAfter(0);
  Frame();
  ASSERT_EQ(Explosions().size(), 21u);
  const SceneId sceneBefore = Play.NextScene;
  ASSERT_NE(sceneBefore, c.nextScene);
  Events();
  for (int frame = 1; frame < 657; ++frame) {
    Frame();
    ASSERT_EQ(Play.NextScene, sceneBefore) << "frame " << frame;
  }
  EXPECT_TRUE(Events().empty());
  const std::uint32_t before = Tick();
  Frame();
  EXPECT_EQ(Play.NextScene, c.nextScene);
  EXPECT_EQ(Events(), (std::vector<std::string>{"sound:SceneMov", "fade:0:300"}));
  EXPECT_GE(Tick() - before, 300u + 200u) << "the fade, then a pause";
}

// The first shot's kill stops the boss colliding, so the second shot of the
// same frame flies through.
TEST_P(BossKillTest, ASecondShotInTheKillingFrameFindsNothing) {
  const BossCase& c = GetParam();
  SpawnAndHalt();
  WearDown();
  // Two shots on the boss's middle row, where both pictures are opaque.
  TTestShot* first = ShotAtBoss(0, c.height / 2);
  while (first->dx < c.width && !boss->CollisionTest(first)) {
    ++first->dx;
    first->Aim();
  }
  ASSERT_LT(first->dx, c.width);
  TTestShot* second = ShotAtBoss(first->dx, first->dy);
  Frame();
  EXPECT_EQ(boss->Life, 0);
  EXPECT_EQ(Events(), KillEvents());
  EXPECT_EQ(Play.Score, 100 * (c.life - 1) + c.killBonus);
  ASSERT_EQ(Engine().Sprites().size(), 2u) << "the boss and the shot that missed";
  EXPECT_EQ(Engine().Sprites()[1], second);
}

// Only opaque pixels count: a shot across the boss's transparent corner
// passes; the same shot hits a boss without the pixel test, and a shot
// further in hits.
TEST_P(BossKillTest, AShotThroughTheTransparentCornerMisses) {
  SpawnAndHalt();
  const int life = boss->Life;
  ASSERT_FALSE(boss->Image()->FrameOpaqueAt(boss->Frame(), 0, 0)) << "the picture's corner is transparent";
  // The shot's bottom-right pixel on the boss's top-left one.
  TTestShot* corner = ShotAtBoss(0, 0);
  // The hit below frees this shot; its size is kept for the next one.
  const int cornerDx = 1 - corner->Width, cornerDy = 1 - corner->Height;
  corner->dx = cornerDx;
  corner->dy = cornerDy;
  Frame();
  EXPECT_EQ(boss->Life, life);
  EXPECT_FALSE(corner->IsDead());
  boss->PixelCollision = false;
  Frame();
  EXPECT_EQ(boss->Life, life - 1) << "the rectangles do overlap";
  boss->PixelCollision = true;
  // Inwards along the diagonal until both pictures meet.
  TTestShot* inner = ShotAtBoss(cornerDx, cornerDy);
  while (inner->dy < boss->Height && !boss->CollisionTest(inner)) {
    ++inner->dx, ++inner->dy;
    inner->Aim();
  }
  ASSERT_LT(inner->dy, boss->Height);
  Frame();
  EXPECT_EQ(boss->Life, life - 2);
}

// The boss's shots are its own sprites: killing the boss does not stop them.
TEST_P(BossKillTest, ShotsInFlightAfterTheKillStillDestroyTheShip) {
  SpawnAndHalt();
  Frames(8);
  const std::vector<TEnemyTama*> shots = EnemyShots();
  ASSERT_EQ(shots.size(), 1u);
  auto* ship = Engine().Create<TPlayerSprite>(form->Services());
  ship->Y = shots[0]->Y - ship->Height / 2;
  const double shipRight = ship->X + ship->Width;
  WearDown();
  boss->Hit();
  ASSERT_EQ(boss->Mode, 2);
  Events();
  int frames = 0;
  while (ship->PlayerState == TPlayerSprite::Flying && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(ship->PlayerState, TPlayerSprite::Exploding);
  EXPECT_EQ(EnemyShots().size(), 1u) << "the shot flies on past the ship";
  EXPECT_LT(shots[0]->X, shipRight) << "it was the shot that struck";
  const std::vector<std::string> events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "sound:Explosion"), 1);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossKillTest, ::testing::ValuesIn(kBossCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Bosses, BossKillInAWindowTest, ::testing::ValuesIn(kBossCases), CaseName);

}  // namespace
