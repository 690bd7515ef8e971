#pragma once
#include <SDL_video.h>

#include <memory>

#include "backends/sdl/ImGuiLayer.h"
#include "backends/sdl/MessageBoxWindow.h"
#include "backends/sdl/PaletteTexture.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"

// The borderless loading window, centred on the screen and sized to its
// picture. The loading screen composes everything it shows into the picture.
class SdlLoadingWindow : public MessageBoxWindow {
 public:
  // Raises ComponentError when the window cannot be made.
  SdlLoadingWindow(int width, int height);
  ~SdlLoadingWindow() override;
  SdlLoadingWindow(const SdlLoadingWindow&) = delete;
  SdlLoadingWindow& operator=(const SdlLoadingWindow&) = delete;

  Uint32 Id() const override { return SDL_GetWindowID(window_); }
  SDL_Window* Handle() const { return window_; }
  void Show(const Surface8& picture, const PaletteTable& palette);
  // The last picture again, with the message box over it, when the window
  // is uncovered or the box changed.
  void Redraw() override;
  bool Stale() const override { return staleFrames_ > 0; }
  void Feed(const SDL_Event& event) override;
  void ShowMessageBox(SdlModalBox* box) override;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<PaletteTexture> picture_;
  // Made for the first message box shown here.
  std::unique_ptr<ImGuiLayer> layer_;
  SdlModalBox* box_ = nullptr;
  // ImGui settles a hover or a press over a frame or two.
  int staleFrames_ = 0;
};
