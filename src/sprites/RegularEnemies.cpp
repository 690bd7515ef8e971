#include "sprites/RegularEnemies.h"

#include <array>

#include "core/PlayState.h"
#include "core/Trig256.h"
#include "core/Wrap32.h"
#include "sprites/Animation.h"

namespace {

constexpr double kDrift = 0.3;  // pixels per move count: 4.8 a frame
constexpr std::int32_t kCorpseTime = 200;
constexpr std::int32_t kKillScore = 1000;

// By Weapon at the moment of the kill: machine gun, burner, shocker.
constexpr std::array<std::string_view, 3> kDeathImages{"Explosion", "Burn", "shock"};

// A cosine swing of 2 pixels a move at most, not scaled by the move count.
void Swing(RegularEnemy& enemy, int moveCount) {
  enemy.X -= kDrift * moveCount;
  enemy.Y += 2 * Cos256(enemy.MoveTime / 15);
}

// One pixel a move faster every 128 move counts. The two steps are taken
// one after the other, as the rule reads: summing them first rounds
// differently in the last bit.
void SpeedUp(RegularEnemy& enemy, int moveCount) {
  enemy.X = enemy.X - kDrift * moveCount - enemy.MoveTime / 128;
}

constexpr RegularEnemyKind kUFO{"Enemy-disk", Swing};
constexpr RegularEnemyKind kAttacker{"Enemy-Attacker", SpeedUp};
constexpr RegularEnemyKind kV{"enemyv", SpeedUp};

}  // namespace

RegularEnemy::RegularEnemy(TSpriteEngine& engine, GameServices& game, const RegularEnemyKind& kind)
    : TEnemy(engine, game), kind_(kind) {
  StartAnimation(*this, game_.Image(kind.image), true, 0.015);
  SetZ(1);
}

void RegularEnemy::OnMove(int moveCount) {
  TEnemy::OnMove(moveCount);
  if (Mode == Flying) {
    kind_.fly(*this, moveCount);
    // Only the left edge removes a flying enemy; above or below it flies on.
    if (X < -Width) MarkDead();
  }
  if (Mode == Dying) {
    X -= kDrift * moveCount;
    if (MoveTime > kCorpseTime) MarkDead();
  }
  MoveTime = Wrap32Add(MoveTime, moveCount);
}

// Hit has already stopped the enemy colliding. The corpse keeps the enemy's
// top-left corner; its slow animation never gets past frame 2.
void RegularEnemy::Damaged(bool killed) {
  if (!killed) return;
  game_.PlaySound("Explosion", false);
  Mode = Dying;
  MoveTime = 0;
  game_.AddScore(kKillScore);
  StartAnimation(*this, game_.Image(kDeathImages.at(std::size_t(Play.Weapon))), false, 0.01);
}

TEnemyUFO::TEnemyUFO(TSpriteEngine& engine, GameServices& game) : RegularEnemy(engine, game, kUFO) {}
TEnemyAttacker::TEnemyAttacker(TSpriteEngine& engine, GameServices& game) : RegularEnemy(engine, game, kAttacker) {}
TEnemyV::TEnemyV(TSpriteEngine& engine, GameServices& game) : RegularEnemy(engine, game, kV) {}
