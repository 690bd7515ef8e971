#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "media/PaletteConverter.h"
#include "platform/AnimationFramePacer.h"
#include "platform/Screen.h"

// The page's canvas: each frame goes through the palette into RGBA pixels
// at scale 1, only the rows that changed; the page scales the canvas to
// fit its window, pixelated. Frames are paced at a fixed rate on the page's
// animation frames, whatever the display's own rate, down to 30 Hz.
class WebCanvas : public Screen {
 public:
  explicit WebCanvas(int framesPerSecond) : pacer_(framesPerSecond, 1'000'000) {}
  void Open(bool fullScreen, int width, int height) override;
  void Close() override {}
  void Present(const Surface8& frame, const PaletteTable& palette) override;
  void ShowAgain(const PaletteTable& palette) override;
  void WaitForVerticalBlank() override;

 private:
  struct Mode {
    bool fullScreen;
    int width, height;
  };
  std::optional<Mode> mode_;  // as the canvas was last sized
  AnimationFramePacer pacer_;  // on a microsecond count
  PaletteConverter converter_;  // keeps the frame on show
  bool shownSinceOpen_ = false;
  std::vector<std::uint32_t> pixels_;  // the canvas's RGBA bytes
};
