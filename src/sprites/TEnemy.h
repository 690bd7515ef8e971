#pragma once
#include <cstdint>
#include <string>

#include "components/TImageSprite.h"
#include "sprites/GameServices.h"

// What every enemy, enemy shot and boss shares: a hit counter and a
// behaviour state that the subclasses' OnMove and Damaged switch on.
class TEnemy : public TImageSprite {
 public:
  TEnemy(TSpriteEngine& engine, GameServices& game) : TImageSprite(engine), game_(game) {}

  std::int32_t MoveTime = 0;  // move counts received; the regular enemies keep it
  std::int32_t Life = 0;      // hits left; only bosses set it, so one hit kills the rest
  std::int32_t Mode = 0;      // behaviour state, numbered by each subclass; 2 = killed

  // One hit by a player's shot: takes a life; the last one also stops the
  // enemy colliding before Damaged(true) runs.
  void Hit();
  // The reaction to a hit. Here: the explosion sound when killed.
  virtual void Damaged(bool killed);

  void AppendTraceFields(std::string& json) const override;

 protected:
  GameServices& game_;  // what it was made with
};
