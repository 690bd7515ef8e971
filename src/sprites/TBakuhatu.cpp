/*
 * Sets the picture first, because the frame count and the random start frame are taken from it.
 */
#include "sprites/TBakuhatu.h"

#include "core/Random.h"

TBakuhatu::TBakuhatu(TSpriteEngine& engine, GameServices& game) : TImageSprite(engine) {
  SetImage(game.Image("Explosion"));
  AnimFrames = Image()->FrameCount();
  AnimLoop = true;
  AnimStep = 0.015;
  AnimPosition = Random(AnimFrames);
}
