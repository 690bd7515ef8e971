#include "platform/sdl/SdlScreen.h"

void SdlScreen::Open(bool fullScreen, int width, int height) { window_.ShowFrames(fullScreen, width, height); }

// Releasing a full-screen display gives the desktop back, as leaving an
// exclusive mode did, so the window's placement can be put back after it.
void SdlScreen::Close() { window_.LeaveFullScreen(); }

void SdlScreen::Present(const Surface8& frame, const PaletteTable& palette) { window_.Present(frame, palette); }

void SdlScreen::WaitForVerticalBlank() { pacer_.Wait(); }
