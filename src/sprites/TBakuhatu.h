#pragma once
#include "components/TImageSprite.h"

// An explosion: the "Explosion" picture looping forever from a random
// frame, so explosions made together do not flicker in step. It never ends
// by itself; the scene's ClearSprites takes it. Its creator sets Z and place.
class TBakuhatu : public TImageSprite {
 public:
  explicit TBakuhatu(TSpriteEngine& engine);
};
