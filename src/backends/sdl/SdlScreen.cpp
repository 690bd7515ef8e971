#include "backends/sdl/SdlScreen.h"

#include <algorithm>

SdlScreen::SdlScreen(SdlGameWindow& window, int framesPerSecond)
    : window_(window),
      pacer_(framesPerSecond, kNanosecondsPerSecond),
      period_(kNanosecondsPerSecond / std::uint64_t(std::max(1, framesPerSecond))) {}

void SdlScreen::Open(bool fullScreen, int width, int height) { window_.ShowFrames(fullScreen, width, height); }

// Releasing a full-screen display gives the desktop back, as leaving an
// exclusive mode did, so the window's placement can be put back after it.
void SdlScreen::Close() { window_.LeaveFullScreen(); }

void SdlScreen::Present(const Surface8& frame, const PaletteTable& palette) { window_.Present(frame, palette); }

void SdlScreen::ShowAgain(const PaletteTable& palette) { window_.ShowAgain(palette); }

void SdlScreen::WaitForVerticalBlank() {
  const std::uint64_t due = pacer_.NextFrameAt(MonotonicNanoseconds());
  // With vsync the present itself waits for the refresh, and the beat only
  // keeps a present that does not wait (a hidden window, a driver that
  // ignores vsync) from running ahead: the sleep ends a quarter of a period
  // early and leaves the moment to the refresh.
  SleepUntil(window_.PresentsWithVsync() ? due - period_ / 4 : due);
}
