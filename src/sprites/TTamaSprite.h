#pragma once
#include "components/TImageSprite.h"
#include "sprites/GameServices.h"

class TPlayerSprite;

// The player's shot, one class for all three weapons: the weapon of the
// moment it is made picks its picture and sound. At its first contact it
// hits every enemy it overlaps once, then dies.
class TTamaSprite : public TImageSprite {
 public:
  // The game gives it its picture and sound as it is made.
  TTamaSprite(TSpriteEngine& engine, GameServices& game);
  // Lowers the ship's ShotCount: the ship always outlives its shots. A shot
  // made without a ship (the original always had one) counts for no one.
  ~TTamaSprite() override;

  TPlayerSprite* Shooter = nullptr;

 protected:
  void OnMove(int moveCount) override;
  void OnCollide(TSprite* other, bool& stop) override;
};
