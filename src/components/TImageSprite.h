#pragma once
#include "components/TDXImageList.h"
#include "components/TSprite.h"

// A sprite that shows one frame of a named picture and steps through its
// frames as it moves.
class TImageSprite : public TSprite {
 public:
  using TSprite::TSprite;

  int AnimFrames = 0;         // frames of the animation
  int AnimFirst = 0;          // frame index of animation position 0
  double AnimPosition = 0;    // in frames
  double AnimStep = 0;        // frames per unit of move count
  bool AnimLoop = true;       // wraps around; otherwise rests on the last frame
  bool PixelCollision = false;  // overlaps with other image sprites need a shared opaque pixel

  const TPictureCollectionItem* Image() const { return image_; }
  // Width and Height become the image's frame size.
  void SetImage(const TPictureCollectionItem& image);

  // AnimFirst + AnimPosition truncated towards zero.
  int Frame() const { return AnimFirst + static_cast<int>(AnimPosition); }

  bool CollisionTest(TSprite* other) override;

 protected:
  void OnDraw(Surface8& dest) override;
  // The animation step; subclasses run it before their own movement.
  void OnMove(int moveCount) override;

 private:
  // Where the frame lands on the back buffer: centred in the sprite's
  // rectangle, which puts it at the rectangle's top-left while Width and
  // Height are the frame size.
  Rect PlacedFrame() const;
  bool SharesOpaquePixel(const TImageSprite& other) const;

  const TPictureCollectionItem* image_ = nullptr;
};
