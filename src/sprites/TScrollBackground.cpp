/*
 * Drifts a background layer: speed 10 over 16 move counts shifts it 9.6 pixels.
 */
#include "sprites/TScrollBackground.h"

void TScrollBackground::OnMove(int moveCount) {
  TBackgroundSprite::OnMove(moveCount);
  X = X - moveCount * 0.06 * ScrollSpeedX;
  Y = Y - moveCount * 0.06 * ScrollSpeedY;
}
