/*
 * Counts down an enemy's hits and passes each to Damaged, with true once Life is zero or below.
 */
#include "sprites/TEnemy.h"

void TEnemy::Hit() {
  --Life;
  if (Life > 0) {
    Damaged(false);
    return;
  }
  CanCollide = false;
  Damaged(true);
}

void TEnemy::Damaged(bool killed) {
  if (killed) game_.PlaySound("Explosion", false);
}

void TEnemy::AppendTraceFields(std::string& json) const {
  json += ",\"mode\":" + std::to_string(Mode) + ",\"life\":" + std::to_string(Life);
}
