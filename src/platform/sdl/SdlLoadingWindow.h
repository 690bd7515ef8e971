#pragma once
#include <SDL_video.h>

#include <memory>

#include "platform/Palette.h"
#include "platform/Surface8.h"
#include "platform/sdl/PaletteTexture.h"

// The borderless loading window, centred on the screen and sized to its
// picture. The loading screen composes everything it shows into the picture.
class SdlLoadingWindow {
 public:
  // Raises ComponentError when the window cannot be made.
  SdlLoadingWindow(int width, int height);
  ~SdlLoadingWindow();
  SdlLoadingWindow(const SdlLoadingWindow&) = delete;
  SdlLoadingWindow& operator=(const SdlLoadingWindow&) = delete;

  Uint32 Id() const { return SDL_GetWindowID(window_); }
  SDL_Window* Handle() const { return window_; }
  void Show(const Surface8& picture, const PaletteTable& palette);
  // The last picture again, when the window is uncovered.
  void Redraw();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<PaletteTexture> picture_;
};
