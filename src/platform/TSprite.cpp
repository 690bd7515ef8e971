/*
 * Registers a sprite with its engine for exactly as long as it lives, and reports changes of depth
 * and its death there.
 */
#include "platform/TSprite.h"

#include "platform/TSpriteEngine.h"

TSprite::TSprite(TSpriteEngine& engine) : engine_(engine) { engine_.Add(this); }

TSprite::~TSprite() { engine_.Remove(this); }

void TSprite::SetZ(int z) {
  if (z == z_) return;
  // Leaving must come first, while z_ still holds the old depth.
  engine_.LeaveDrawOrder(this);
  z_ = z;
  engine_.EnterDrawOrder(this);
}

void TSprite::MarkDead() {
  if (dead_) return;
  dead_ = true;
  engine_.MarkedDead(this);
}

Rect TSprite::GetBounds() const {
  const int left = static_cast<int>(X), top = static_cast<int>(Y);
  return {left, top, left + Width, top + Height};
}

bool TSprite::CollisionTest(TSprite*) { return true; }
