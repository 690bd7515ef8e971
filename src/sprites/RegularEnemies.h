#pragma once
#include <string_view>

#include "sprites/TEnemy.h"

class RegularEnemy;

// What sets one kind of regular enemy apart: its picture and how it flies.
struct RegularEnemyKind {
  std::string_view image;
  // One step of flight; reads MoveTime before this move's increment.
  void (*fly)(RegularEnemy& enemy, int moveCount);
};

// The regular enemies: they enter from the right, fly left until they leave
// the left edge, and die at the first hit, leaving a drifting corpse in the
// picture of the weapon that killed them. Mode 0 flying, 2 dying.
class RegularEnemy : public TEnemy {
 public:
  enum : std::int32_t { Flying = 0, Dying = 2 };

  RegularEnemy(TSpriteEngine& engine, GameServices& game, const RegularEnemyKind& kind);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;

 private:
  const RegularEnemyKind& kind_;
};

// Each kind keeps its own class for the spawn tables and the trace.
class TEnemyUFO : public RegularEnemy {
 public:
  TEnemyUFO(TSpriteEngine& engine, GameServices& game);
};

class TEnemyAttacker : public RegularEnemy {
 public:
  TEnemyAttacker(TSpriteEngine& engine, GameServices& game);
};

class TEnemyV : public RegularEnemy {
 public:
  TEnemyV(TSpriteEngine& engine, GameServices& game);
};
