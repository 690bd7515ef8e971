#pragma once
#include <cstdint>
#include <vector>

#include "platform/Screen.h"
#include "platform/sdl/FramePacer.h"

// The page's canvas: each frame goes through the palette into RGBA pixels
// at scale 1; the page scales the canvas by whole steps, pixelated. Frames
// are paced at a fixed rate on the page's animation frames, whatever the
// display's own rate.
class WebCanvas : public Screen {
 public:
  explicit WebCanvas(int framesPerSecond) : pacer_(framesPerSecond, 1'000'000) {}
  void Open(bool fullScreen, int width, int height) override;
  void Close() override {}
  void Present(const Surface8& frame, const PaletteTable& palette) override;
  void WaitForVerticalBlank() override;

 private:
  FramePacer pacer_;  // on a microsecond count
  std::vector<std::uint8_t> rgba_;
};

// The RGBA bytes of an 8-bit frame through the palette (blue in bits 0-7,
// green 8-15, red 16-23), opaque.
void PaletteToRgba(const Surface8& frame, const PaletteTable& palette, std::vector<std::uint8_t>& rgba);
