#include "components/TSpriteEngine.h"

#include <algorithm>

void TSpriteEngine::Add(TSprite* sprite) {
  sprites_.push_back(sprite);
  EnterDrawOrder(sprite);
}

void TSpriteEngine::Remove(TSprite* sprite) {
  // The newest sprite is the usual one to go (ClearSprites), so search from the back.
  sprites_.erase(std::find(sprites_.rbegin(), sprites_.rend(), sprite).base() - 1);
  LeaveDrawOrder(sprite);
  if (sprite->IsDead()) std::erase(deadList_, sprite);
}

void TSpriteEngine::EnterDrawOrder(TSprite* sprite) {
  const auto at = std::lower_bound(drawOrder_.begin(), drawOrder_.end(), sprite->Z(),
                                   [](const TSprite* s, int z) { return s->Z() < z; });
  drawOrder_.insert(at, sprite);
}

void TSpriteEngine::LeaveDrawOrder(TSprite* sprite) { drawOrder_.erase(std::find(drawOrder_.begin(), drawOrder_.end(), sprite)); }

void TSpriteEngine::MovePass(int moveCount) {
  const std::size_t count = sprites_.size();
  for (std::size_t i = 0; i < count; ++i) sprites_[i]->OnMove(moveCount);
}

void TSpriteEngine::DeadPass() {
  while (!deadList_.empty()) {
    TSprite* sprite = deadList_.back();
    deadList_.pop_back();
    delete sprite;
  }
}

// A sprite that paints whole rows over (the opaque street over the far band
// beneath it) spares the sprites drawn before it those rows: the picture is
// the same, pixel for pixel, without drawing what is covered for certain.
void TSpriteEngine::DrawPass() {
  if (!surface_) return;
  const Rect screen = surface_->Bounds();
  const int count = int(drawOrder_.size());
  shown_.assign(drawOrder_.size(), 0);
  coveredBy_.assign(std::size_t(surface_->Height()), -1);
  for (int i = 0; i < count; ++i) {
    const TSprite* sprite = drawOrder_[std::size_t(i)];
    shown_[std::size_t(i)] = sprite->Visible && sprite->GetBounds().Overlaps(screen);
    if (shown_[std::size_t(i)]) sprite->MarkCoveredRows(coveredBy_, i);
  }
  for (int i = 0; i < count; ++i)
    if (shown_[std::size_t(i)]) drawOrder_[std::size_t(i)]->OnDrawUncovered(*surface_, coveredBy_, i);
}

int TSpriteEngine::CheckCollisions(TSprite* caller) {
  if (caller->IsDead() || !caller->CanCollide) return 0;
  const Rect bounds = caller->GetBounds();
  const std::size_t count = sprites_.size();
  int hits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    TSprite* other = sprites_[i];
    if (other == caller || !other->CanCollide) continue;
    if (!other->GetBounds().Overlaps(bounds) || !caller->CollisionTest(other) || !other->CollisionTest(caller)) continue;
    ++hits;
    bool stop = false;
    caller->OnCollide(other, stop);
  }
  return hits;
}

void TSpriteEngine::ClearSprites() {
  while (!sprites_.empty()) delete sprites_.back();
}
