#pragma once
#include <cstdint>
#include <string>

#include "components/TImageSprite.h"
#include "sprites/GameServices.h"

// The player's ship: flies under the direction inputs inside a fixed 640 x
// 480 field, fires the current weapon while the first button is held, and
// dies on touching any collidable enemy unless god mode is on.
class TPlayerSprite : public TImageSprite {
 public:
  enum State : std::int32_t { Flying = 0, Exploding = 1, Gone = 2 };

  TPlayerSprite(TSpriteEngine& engine, GameServices& game);

  std::int32_t MoveTime = 0;      // move counts since creation or the last change of state to 1 or 2
  std::int32_t PlayerState = Flying;
  std::int32_t ShotCount = 0;     // the ship's shots alive
  std::int32_t LastShotTime = 0;  // MoveTime when the ship last fired

  void AppendTraceFields(std::string& json) const override;

 protected:
  void OnMove(int moveCount) override;
  void OnCollide(TSprite* other, bool& stop) override;

 private:
  void Fly(int moveCount);
  void Steer(double step);
  void Fire();
  // Asks for the scene that brings the player back, or game over.
  void LeaveLevel();

  GameServices& game_;  // what it was made with, and hands its shots
};
