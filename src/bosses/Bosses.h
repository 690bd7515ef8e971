#pragma once
#include <string>

#include "bosses/BossBehaviour.h"
#include "sprites/TEnemy.h"

// The four level bosses. They share one behaviour (BossBehaviour); what
// differs (picture, lives, stop line, shot offsets, kill bonus, flashes,
// next scene) is each one's BossProfile. None derives from another: each
// keeps its own class for the spawn tables and the trace.
class TEnemyBoss : public TEnemy {
 public:
  explicit TEnemyBoss(TSpriteEngine& engine);
  void Damaged(bool killed) override;
  void AppendTraceFields(std::string& json) const override;
  BossBehaviour Boss;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyBoss2 : public TEnemy {
 public:
  explicit TEnemyBoss2(TSpriteEngine& engine);
  void Damaged(bool killed) override;
  void AppendTraceFields(std::string& json) const override;
  BossBehaviour Boss;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyBoss3 : public TEnemy {
 public:
  explicit TEnemyBoss3(TSpriteEngine& engine);
  void Damaged(bool killed) override;
  void AppendTraceFields(std::string& json) const override;
  BossBehaviour Boss;

 protected:
  void OnMove(int moveCount) override;
};

class TEnemyBoss4 : public TEnemy {
 public:
  explicit TEnemyBoss4(TSpriteEngine& engine);
  void Damaged(bool killed) override;
  void AppendTraceFields(std::string& json) const override;
  BossBehaviour Boss;

 protected:
  void OnMove(int moveCount) override;
};
