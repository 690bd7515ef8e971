#include "platform/sdl/SdlScreen.h"

#include <SDL.h>

SdlScreen::SdlScreen(SdlGameWindow& window, int framesPerSecond)
    : window_(window), pacer_(framesPerSecond, SDL_GetPerformanceFrequency()) {}

void SdlScreen::Open(bool fullScreen, int width, int height) { window_.ShowFrames(fullScreen, width, height); }

// Releasing a full-screen display gives the desktop back, as leaving an
// exclusive mode did, so the window's placement can be put back after it.
void SdlScreen::Close() { window_.LeaveFullScreen(); }

void SdlScreen::Present(const Surface8& frame, const PaletteTable& palette) { window_.Present(frame, palette); }

void SdlScreen::WaitForVerticalBlank() { WaitForPerformanceCounter(pacer_.NextFrameAt(SDL_GetPerformanceCounter())); }
