/*
 * Stores what is presented and turns it into colours only on request. ShowAgain replaces just the
 * palette, so the stored indices take on new colours without another frame copy.
 */
#include "backends/headless/HeadlessScreen.h"

void HeadlessScreen::Open(bool fullScreen, int width, int height) {
  open_ = true;
  fullScreen_ = fullScreen;
  frame_ = Surface8(width, height);
}

void HeadlessScreen::Present(const Surface8& frame, const PaletteTable& palette) {
  ++presents_;
  frame_ = frame;
  palette_ = palette;
}

void HeadlessScreen::ShowAgain(const PaletteTable& palette) {
  ++presents_;
  palette_ = palette;
}

std::vector<std::uint32_t> HeadlessScreen::Pixels() const {
  std::vector<std::uint32_t> pixels(frame_.Pixels().size());
  // The mask clears the palette entry's top byte.
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = palette_[frame_.Pixels()[i]] & 0xFFFFFF;
  return pixels;
}
