#pragma once
#include "sprites/TEnemy.h"

// The three regular enemies. They differ only in picture and flying rule,
// so they share one implementation; each keeps its own class for the spawn
// tables and the trace.
class TEnemyUFO : public TEnemy {
 public:
  explicit TEnemyUFO(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyAttacker : public TEnemy {
 public:
  explicit TEnemyAttacker(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyV : public TEnemy {
 public:
  explicit TEnemyV(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};
