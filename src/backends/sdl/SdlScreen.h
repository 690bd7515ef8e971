#pragma once
#include <cstdint>

#include "backends/sdl/SdlGameWindow.h"
#include "platform/FramePacer.h"
#include "platform/Screen.h"

// The display's output: the game window, paced by our own frame beat, and
// by the display's refresh where the window presents with vsync.
class SdlScreen : public Screen {
 public:
  SdlScreen(SdlGameWindow& window, int framesPerSecond);
  void Open(bool fullScreen, int width, int height) override;
  void Close() override;
  void Present(const Surface8& frame, const PaletteTable& palette) override;
  void ShowAgain(const PaletteTable& palette) override;
  void WaitForVerticalBlank() override;

 private:
  SdlGameWindow& window_;
  FramePacer pacer_;
  std::uint64_t period_;  // of a frame, in nanoseconds
};
