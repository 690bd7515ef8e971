/*
 * Converts each presented frame from palette indices to RGB pixels held in memory, and counts the
 * frames.
 */
#include "platform/headless/HeadlessScreen.h"

void HeadlessScreen::Open(bool fullScreen, int width, int height) {
  open_ = true;
  fullScreen_ = fullScreen;
  width_ = width;
  height_ = height;
  pixels_.assign(std::size_t(width) * height, 0);
}

void HeadlessScreen::Present(const Surface8& frame, const PaletteTable& palette) {
  ++presents_;
  lastPalette_ = palette;
  // The size follows the frame, even where it differs from the one given to Open.
  width_ = frame.Width();
  height_ = frame.Height();
  pixels_.resize(frame.Pixels().size());
  for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = palette[frame.Pixels()[i]] & 0xFFFFFF;
}
