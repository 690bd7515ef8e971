#pragma once
#include "sprites/TEnemy.h"

// The bosses' shot: flies straight to the left and kills the ship on touch.
// Nothing ever hits it.
class TEnemyTama : public TEnemy {
 public:
  TEnemyTama(TSpriteEngine& engine, GameServices& game);

  TEnemy* Shooter = nullptr;  // the boss that fired it

 protected:
  void OnMove(int moveCount) override;
};
