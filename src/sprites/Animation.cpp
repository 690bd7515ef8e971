/*
 * Restarts a sprite's animation on a new picture; SetImage comes first because the frame count is
 * read from the sprite's image.
 */
#include "sprites/Animation.h"

void StartAnimation(TImageSprite& sprite, const TPictureCollectionItem& picture, bool loop, double step) {
  sprite.SetImage(picture);
  sprite.AnimFrames = sprite.Image()->FrameCount();
  sprite.AnimLoop = loop;
  sprite.AnimStep = step;
  sprite.AnimPosition = 0;
}
