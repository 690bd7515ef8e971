#include "sprites/TBakuhatu.h"

#include "core/Random.h"
#include "sprites/GameServices.h"

TBakuhatu::TBakuhatu(TSpriteEngine& engine) : TImageSprite(engine) {
  SetImage(Game().Image("Explosion"));
  AnimFrames = Image()->FrameCount();
  AnimLoop = true;
  AnimStep = 0.015;
  AnimPosition = Random(AnimFrames);
}
