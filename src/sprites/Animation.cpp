#include "sprites/Animation.h"

#include "sprites/GameServices.h"

void StartAnimation(TImageSprite& sprite, std::string_view image, bool loop, double step) {
  sprite.SetImage(Game().Image(image));
  sprite.AnimFrames = sprite.Image()->FrameCount();
  sprite.AnimLoop = loop;
  sprite.AnimStep = step;
  sprite.AnimPosition = 0;
}
