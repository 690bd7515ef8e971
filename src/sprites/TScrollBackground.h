#pragma once
#include "components/TBackgroundSprite.h"

// A scenery layer with a constant drift of 0.06 x speed pixels per unit of
// move count: positive speeds drift left and up. Nothing bounds X and Y; a
// tiled layer wraps as it draws, an untiled one leaves the screen.
class TScrollBackground : public TBackgroundSprite {
 public:
  using TBackgroundSprite::TBackgroundSprite;

  double ScrollSpeedX = 0;
  double ScrollSpeedY = 0;


 protected:
  void OnMove(int moveCount) override;
};
