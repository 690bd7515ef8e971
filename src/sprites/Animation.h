#pragma once
#include "components/TDXImageList.h"
#include "components/TImageSprite.h"

// Puts a sprite on a picture of the image list from its first frame: its
// size and frame count become the picture's, and it steps through the
// frames at the given rate, around and around or once.
void StartAnimation(TImageSprite& sprite, const TPictureCollectionItem& picture, bool loop, double step);
