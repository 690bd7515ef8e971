#pragma once
#include <utility>
#include <vector>

#include "components/TSprite.h"
#include "platform/Surface8.h"

// Owns every sprite and runs the passes of a frame over them. It keeps the
// sprites in creation order, the draw order (sorted by Z, kept sorted as
// sprites enter and change Z, never re-sorted) and the sprites marked dead.
// The passes are never re-entered.
class TSpriteEngine {
 public:
  TSpriteEngine() = default;
  TSpriteEngine(const TSpriteEngine&) = delete;
  TSpriteEngine& operator=(const TSpriteEngine&) = delete;
  ~TSpriteEngine() { ClearSprites(); }

  // The back buffer that DrawPass draws onto; null while the display is not
  // initialised, and then DrawPass draws nothing.
  void SetSurface(Surface8* surface) { surface_ = surface; }
  Surface8* Surface() const { return surface_; }
  // (0, 0, back buffer width, back buffer height); empty without a surface.
  Rect SurfaceRect() const { return surface_ ? surface_->Bounds() : Rect{}; }

  // Every sprite, oldest first.
  const std::vector<TSprite*>& Sprites() const { return sprites_; }
  // Every sprite, in the order DrawPass draws them.
  const std::vector<TSprite*>& DrawOrder() const { return drawOrder_; }

  // Makes a sprite of class T as the engine's newest sprite; what follows
  // the engine goes to T's constructor.
  template <class T, class... Made>
  T* Create(Made&&... made) {
    return new T(*this, std::forward<Made>(made)...);
  }

  // OnMove of every sprite in creation order. The count is taken when the
  // pass starts: sprites created during it move from the next pass on.
  void MovePass(int moveCount);
  // Frees the sprites marked dead, the last marked first.
  void DeadPass();
  // Draws the visible sprites whose rectangle overlaps the back buffer, in
  // draw order.
  void DrawPass();
  // Tests caller against every other sprite and calls caller's OnCollide for
  // each overlap; returns the number of overlaps. Nothing happens when caller
  // is dead or cannot collide. The walk never stops early: overlaps found
  // after an OnCollide killed caller are still reported.
  int CheckCollisions(TSprite* caller);
  // Frees every sprite, the newest first.
  void ClearSprites();

 private:
  friend class TSprite;
  void Add(TSprite* sprite);
  void Remove(TSprite* sprite);
  void EnterDrawOrder(TSprite* sprite);
  void LeaveDrawOrder(TSprite* sprite);
  void MarkedDead(TSprite* sprite) { deadList_.push_back(sprite); }

  Surface8* surface_ = nullptr;
  std::vector<TSprite*> sprites_;
  std::vector<TSprite*> drawOrder_;
  // DrawPass's own: which sprites draw, and the last one to cover each row.
  std::vector<char> shown_;
  std::vector<int> coveredBy_;
  std::vector<TSprite*> deadList_;
};

// A class reference, as the spawn tables hold them: calling it makes a sprite
// of that class as the engine's newest sprite.
using TSpriteClass = TSprite* (*)(TSpriteEngine& engine);

template <class T>
inline constexpr TSpriteClass SpriteClass = [](TSpriteEngine& engine) -> TSprite* { return engine.Create<T>(); };
