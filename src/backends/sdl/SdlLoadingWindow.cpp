/*
 * Draws one palette picture over the whole window, with an ImGui message box on top while one is
 * set. Show uploads the picture and Redraw paints from that texture, so the box can be redrawn
 * without the picture being handed in again. Feed and ShowMessageBox set staleFrames_, which each
 * Redraw counts down.
 */
#include "backends/sdl/SdlLoadingWindow.h"

#include <SDL.h>

#include "backends/sdl/SdlMessageBox.h"
#include "backends/sdl/SdlSession.h"

SdlLoadingWindow::SdlLoadingWindow(int width, int height) {
  window_ = SDL_CreateWindow("Loading ZibboRure Engine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_BORDERLESS);
  if (!window_) ThrowSdlError("cannot open the loading window");
  // A small window shown for a few seconds: SDL's own renderer is always
  // fast enough, and never waits for a GL driver to start.
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // The destructor does not run for a constructor that throws, so the window is destroyed by
    // hand.
    SDL_DestroyWindow(window_);
    ThrowSdlError("cannot draw in the loading window");
  }
  picture_ = std::make_unique<PaletteTexture>(renderer_);
}

SdlLoadingWindow::~SdlLoadingWindow() {
  // The layer and the picture were made with the renderer and go before it; left to the members'
  // own destruction they would go after it.
  layer_.reset();
  picture_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlLoadingWindow::Show(const Surface8& picture, const PaletteTable& palette) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  if (width != picture.Width() || height != picture.Height()) {
    SDL_SetWindowSize(window_, picture.Width(), picture.Height());
    // Resizing alone would leave the window off centre.
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  picture_->Update(picture, palette);
  Redraw();
}

void SdlLoadingWindow::Redraw() {
  SDL_RenderClear(renderer_);
  if (picture_->Texture()) SDL_RenderCopy(renderer_, picture_->Texture(), nullptr, nullptr);
  if (box_) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // layer_ is set whenever box_ is, as ShowMessageBox makes it first.
    layer_->BeginFrame();
    box_->Draw(*layer_, width, height);
    layer_->EndFrame();
  }
  SDL_RenderPresent(renderer_);
  if (staleFrames_ > 0) --staleFrames_;
}

void SdlLoadingWindow::Feed(const SDL_Event& event) {
  if (!layer_) return;
  layer_->Feed(event);
  staleFrames_ = 2;
}

void SdlLoadingWindow::ShowMessageBox(SdlModalBox* box) {
  if (box && !layer_) layer_ = std::make_unique<ImGuiLayer>(window_, renderer_, 1);
  box_ = box;
  staleFrames_ = 2;
}
