#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/Surface8.h"

class TSpriteEngine;

// Anything the sprite engine moves, draws and tests for collisions. A sprite
// enters its engine when constructed (newest in creation order, Z 0, placed
// in the draw order before every other sprite of Z 0) and belongs to it from
// then on: only the engine frees sprites, at its DeadPass after MarkDead or
// in ClearSprites. Create sprites with TSpriteEngine::Create<T>() or a
// TSpriteClass, never on the stack.
class TSprite {
 public:
  explicit TSprite(TSpriteEngine& engine);
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;
  virtual ~TSprite();

  // Top-left corner in back-buffer pixels.
  double X = 0;
  double Y = 0;
  int Width = 0;
  int Height = 0;
  bool CanCollide = true;
  bool Visible = true;

  TSpriteEngine& Engine() const { return engine_; }

  int Z() const { return z_; }
  // A new value re-enters the draw order before every sprite of that Z, so
  // among equal Z the sprite that entered last is drawn first, beneath the
  // others. The current value changes nothing.
  void SetZ(int z);

  bool IsDead() const { return dead_; }
  // Frees the sprite at the next DeadPass; until then it moves, draws and
  // collides as before. A second call does nothing.
  void MarkDead();

  // Left and top are X and Y truncated towards zero; right and bottom are
  // exclusive.
  virtual Rect GetBounds() const;
  // Both sprites' tests must say yes for an overlap of their rectangles to
  // count. A plain sprite always says yes.
  virtual bool CollisionTest(TSprite* other);

  // The name of the sprite's own class, as the headless trace shows it. It is
  // read from the type itself, so a new class cannot forget to give it and
  // show up under its parent's name.
  std::string_view ClassName() const;
  // For the headless trace: the class's state fields, each appended as
  // `,"name":value`.
  virtual void AppendTraceFields(std::string& json) const { (void)json; }

 protected:
  friend class TSpriteEngine;

  // Called on the sprite that ran CheckCollisions, once for each sprite
  // overlapping it. Setting stop would only keep the test out of other's
  // child sprites, which no sprite here has.
  virtual void OnCollide(TSprite* other, bool& stop) { (void)other, (void)stop; }
  // Draws onto the back buffer; called by DrawPass only for a visible sprite
  // whose rectangle overlaps the back buffer.
  virtual void OnDraw(Surface8& dest) { (void)dest; }
  // Rows of the back buffer that this sprite paints over from edge to edge,
  // whatever lies beneath: it sets coveredBy[row] = index for them (index is
  // its place in the draw order). Most sprites cover no whole row.
  virtual void MarkCoveredRows(std::span<int> coveredBy, int index) const { (void)coveredBy, (void)index; }
  // Draws as OnDraw does, and may leave out the rows that a sprite later in
  // the draw order paints over (coveredBy[row] > index): nobody sees them.
  virtual void OnDrawUncovered(Surface8& dest, std::span<const int> coveredBy, int index) {
    (void)coveredBy, (void)index;
    OnDraw(dest);
  }
  // Called once per MovePass with its move count.
  virtual void OnMove(int moveCount) { (void)moveCount; }

 private:
  TSpriteEngine& engine_;
  int z_ = 0;
  bool dead_ = false;
};
