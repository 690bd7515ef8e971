#include "bosses/Bosses.h"

namespace {

// image, life, stop line, shot offsets, kill bonus, flashes, next scene
constexpr BossProfile kBoss1{"boss", 22, 450, 0, 0, 100000, false, 4};
constexpr BossProfile kBoss2{"boss2", 25, 347, 15, 36, 100000, true, 6};
constexpr BossProfile kBoss3{"boss", 25, 347, 15, 36, 150000, true, 8};
constexpr BossProfile kBoss4{"boss", 27, 347, 15, 36, 250000, true, 10};

}  // namespace

TEnemyBoss::TEnemyBoss(TSpriteEngine& engine) : TEnemy(engine), Boss(*this, kBoss1) { Boss.Start(); }
void TEnemyBoss::OnMove(int moveCount) { TEnemy::OnMove(moveCount); Boss.Move(moveCount); }
void TEnemyBoss::Damaged(bool killed) { Boss.Damaged(killed); }
void TEnemyBoss::AppendTraceFields(std::string& json) const {
  TEnemy::AppendTraceFields(json);
  Boss.AppendTraceFields(json);
}

TEnemyBoss2::TEnemyBoss2(TSpriteEngine& engine) : TEnemy(engine), Boss(*this, kBoss2) { Boss.Start(); }
void TEnemyBoss2::OnMove(int moveCount) { TEnemy::OnMove(moveCount); Boss.Move(moveCount); }
void TEnemyBoss2::Damaged(bool killed) { Boss.Damaged(killed); }
void TEnemyBoss2::AppendTraceFields(std::string& json) const {
  TEnemy::AppendTraceFields(json);
  Boss.AppendTraceFields(json);
}

TEnemyBoss3::TEnemyBoss3(TSpriteEngine& engine) : TEnemy(engine), Boss(*this, kBoss3) { Boss.Start(); }
void TEnemyBoss3::OnMove(int moveCount) { TEnemy::OnMove(moveCount); Boss.Move(moveCount); }
void TEnemyBoss3::Damaged(bool killed) { Boss.Damaged(killed); }
void TEnemyBoss3::AppendTraceFields(std::string& json) const {
  TEnemy::AppendTraceFields(json);
  Boss.AppendTraceFields(json);
}

TEnemyBoss4::TEnemyBoss4(TSpriteEngine& engine) : TEnemy(engine), Boss(*this, kBoss4) { Boss.Start(); }
void TEnemyBoss4::OnMove(int moveCount) { TEnemy::OnMove(moveCount); Boss.Move(moveCount); }
void TEnemyBoss4::Damaged(bool killed) { Boss.Damaged(killed); }
void TEnemyBoss4::AppendTraceFields(std::string& json) const {
  TEnemy::AppendTraceFields(json);
  Boss.AppendTraceFields(json);
}
