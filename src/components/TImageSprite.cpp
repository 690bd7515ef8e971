/*
 * Steps an animation position, draws the frame it selects and tests overlaps pixel by pixel.
 * Drawing and testing both take their place from PlacedFrame, so collisions match what is shown.
 * The image is held by pointer and must outlive its use here.
 */
#include "components/TImageSprite.h"

#include <algorithm>
#include <cmath>

void TImageSprite::SetImage(const TPictureCollectionItem& image) {
  image_ = &image;
  Width = image.FrameWidth();
  Height = image.FrameHeight();
}

void TImageSprite::OnMove(int moveCount) {
  AnimPosition += AnimStep * moveCount;
  if (AnimLoop) {
    if (AnimFrames > 0) {
      // Takes off whole cycles but keeps the sign: with 4 frames, 9.5 becomes 1.5, while -1.5
      // stays and the next line makes it 2.5.
      AnimPosition -= AnimFrames * std::trunc(AnimPosition / AnimFrames);
      if (AnimPosition < 0) AnimPosition += AnimFrames;
    } else {
      AnimPosition = 0;
    }
    return;
  }
  if (AnimPosition >= AnimFrames) {
    // With AnimFrames 0 this gives -1, which the check below brings back to 0.
    AnimPosition = AnimFrames - 1;
    AnimStep = 0;
  }
  if (AnimPosition < 0) {
    AnimPosition = 0;
    AnimStep = 0;
  }
}

Rect TImageSprite::PlacedFrame() const {
  const Rect bounds = GetBounds();
  const int w = image_->FrameWidth(), h = image_->FrameHeight();
  const int left = bounds.left + (bounds.Width() - w) / 2, top = bounds.top + (bounds.Height() - h) / 2;
  return {left, top, left + w, top + h};
}

void TImageSprite::OnDraw(Surface8& dest) {
  if (!image_) return;
  const Rect at = PlacedFrame();
  image_->Draw(dest, at.left, at.top, Frame());
}

bool TImageSprite::CollisionTest(TSprite* other) {
  if (!PixelCollision) return true;
  const auto* image = dynamic_cast<const TImageSprite*>(other);
  // A sprite of another kind has no frame to compare, so the rectangle overlap stands.
  return !image || SharesOpaquePixel(*image);
}

bool TImageSprite::SharesOpaquePixel(const TImageSprite& other) const {
  if (!image_ || !other.image_) return false;
  const Rect a = PlacedFrame(), b = other.PlacedFrame();
  // Limiting the scan to the intersection keeps the coordinates inside both frames.
  const int left = std::max(a.left, b.left), right = std::min(a.right, b.right);
  const int top = std::max(a.top, b.top), bottom = std::min(a.bottom, b.bottom);
  const int frame = Frame(), otherFrame = other.Frame();
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (image_->FrameOpaqueAt(frame, x - a.left, y - a.top) &&
          other.image_->FrameOpaqueAt(otherFrame, x - b.left, y - b.top))
        return true;
  return false;
}
