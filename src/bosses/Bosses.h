#pragma once
#include "sprites/TEnemy.h"

// The four level bosses. They share one behaviour; what differs (picture,
// lives, stop line, shot offsets, kill bonus, flashes, next scene) is data.
// None derives from another.
class TEnemyBoss : public TEnemy {
 public:
  explicit TEnemyBoss(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyBoss2 : public TEnemy {
 public:
  explicit TEnemyBoss2(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyBoss3 : public TEnemy {
 public:
  explicit TEnemyBoss3(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyBoss4 : public TEnemy {
 public:
  explicit TEnemyBoss4(TSpriteEngine& engine);
  void Damaged(bool killed) override;

 protected:
  void OnMove(int moveCount) override;
};
