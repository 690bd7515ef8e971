#pragma once
#include "components/TImageSprite.h"
#include "sprites/GameServices.h"

// An explosion: the "Explosion" picture looping forever from a random
// frame, so explosions made together do not flicker in step. It never ends
// by itself; the scene's ClearSprites takes it. Its creator sets Z and place.
// It needs the game only for its picture.
class TBakuhatu : public TImageSprite {
 public:
  TBakuhatu(TSpriteEngine& engine, GameServices& game);
};
