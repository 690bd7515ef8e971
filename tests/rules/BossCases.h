#pragma once
#include <cstdint>
#include <ostream>
#include <string_view>
#include <vector>

#include "bosses/Bosses.h"
#include "core/Random.h"
#include "fixtures/GameFixture.h"
#include "sprites/TEnemyTama.h"

// One row per boss class: how to make it, and the numbers that set it apart.
struct BossCase {
  std::string_view className;
  Boss* (*make)(TSpriteEngine& engine, GameServices& game);
  std::string_view image;
  int width, height;
  std::int32_t life;
  int haltMove;   // the move on which it opens fire
  double haltX;   // where it stands from the move before
  int shotDX, shotDY;
  std::int32_t killBonus;
  bool flashes;
  SceneId nextScene;
};

inline std::ostream& operator<<(std::ostream& out, const BossCase& c) { return out << c.className; }

template <class BossClass>
constexpr BossCase Row(std::string_view className, std::string_view image, int width, int height, std::int32_t life,
                       int haltMove, double haltX, int shotDX, int shotDY, std::int32_t killBonus, bool flashes,
                       SceneId nextScene) {
  return {className,
          [](TSpriteEngine& engine, GameServices& game) -> Boss* { return engine.Create<BossClass>(game); },
          image, width, height, life, haltMove, haltX, shotDX, shotDY, killBonus, flashes, nextScene};
}

inline const std::vector<BossCase> kBossCases = {
    Row<TEnemyBoss>("TEnemyBoss", "boss", 151, 126, 22, 41, 448.0, 0, 0, 100000, false, SceneId::EnteringLevel2),
    Row<TEnemyBoss2>("TEnemyBoss2", "boss2", 299, 120, 25, 63, 342.4, 15, 36, 100000, true, SceneId::EnteringLevel3),
    Row<TEnemyBoss3>("TEnemyBoss3", "boss", 151, 126, 25, 63, 342.4, 15, 36, 150000, true, SceneId::EnteringLevel4),
    Row<TEnemyBoss4>("TEnemyBoss4", "boss", 151, 126, 27, 63, 342.4, 15, 36, 250000, true, SceneId::GameEnd),
};

inline std::string CaseName(const ::testing::TestParamInfo<BossCase>& info) { return std::string(info.param.className); }

// A game window with an empty sprite engine, the generator at seed 0 and the
// score at 0; Spawn puts a boss where the level scenes put it.
template <class Fixture>
class BossFixture : public Fixture, public ::testing::WithParamInterface<BossCase> {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    Engine().ClearSprites();
    Play.Seed = 0;
    Play.Score = 0;
    this->application.Events.Take();
  }

  TSpriteEngine& Engine() { return this->form->SpriteEngine; }

  Boss* Spawn() {
    boss = GetParam().make(Engine(), this->form->Services());
    boss->X = 640;
    boss->Y = 200;
    return boss;
  }
  Boss& Behaviour() { return *boss; }

  void Frame() {
    Engine().MovePass(16);
    Engine().DeadPass();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  // Spawns the boss and moves it until it has opened fire.
  void SpawnAndHalt() {
    Spawn();
    Frames(GetParam().haltMove);
  }

  std::vector<TEnemyTama*> EnemyShots() {
    std::vector<TEnemyTama*> shots;
    for (TSprite* sprite : Engine().Sprites())
      if (auto* shot = dynamic_cast<TEnemyTama*>(sprite)) shots.push_back(shot);
    return shots;
  }

  Boss* boss = nullptr;
};

// Moves the generator on so that its next Random(n) gives value; the draws
// to skip are found by trying from seed 0. Returns false when none is found
// within the first draws.
inline bool PrimeNextDraw(std::int32_t n, std::int32_t value) {
  for (int skip = 0; skip < 100000; ++skip) {
    Play.Seed = 0;
    for (int i = 0; i < skip; ++i) Random(1);
    if (Random(n) != value) continue;
    Play.Seed = 0;
    for (int i = 0; i < skip; ++i) Random(1);
    return true;
  }
  return false;
}
