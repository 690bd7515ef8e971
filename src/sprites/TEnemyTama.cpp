#include "sprites/TEnemyTama.h"

TEnemyTama::TEnemyTama(TSpriteEngine& engine, GameServices& game) : TEnemy(engine, game) {
  SetImage(game_.Image("Bounce2"));
  AnimFrames = Image()->FrameCount();
  AnimLoop = true;
  AnimStep = 0.015;
}

// It does not stop at the ship it kills: it flies on until it has left the
// screen on the left.
void TEnemyTama::OnMove(int moveCount) {
  TEnemy::OnMove(moveCount);
  X = X - 0.6 * moveCount;
  if (X < -Width) MarkDead();
}
