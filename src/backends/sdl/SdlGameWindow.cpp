#include "backends/sdl/SdlGameWindow.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "backends/sdl/FrameExtents.h"
#include "backends/sdl/MenuStyle.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/WindowScale.h"
#include "components/TMenuItem.h"

namespace {

// The asked scale, or the largest below it at which the window fits the
// usable part of its screen, the window manager's frame and all.
int ScaleThatFits(SDL_Window* window, int asked, int frameWidth, int frameHeight) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &usable) != 0) return asked;
  int top = 0, left = 0, bottom = 0, right = 0;
  // A window not yet shown has no frame that SDL knows of: ask the window
  // manager for the one it will draw.
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0)
    if (const auto frame = RequestFrameExtents(window)) {
      top = frame->top;
      left = frame->left;
      bottom = frame->bottom;
      right = frame->right;
    }
  const int scale = FittingScale(asked, {usable.w, usable.h}, [&](int factor) {
    return PixelSize{frameWidth * factor + left + right, MenuBarHeight(factor) + frameHeight * factor + top + bottom};
  });
  if (scale < asked)
    std::cerr << "zibbo-rure: a window at scale " << asked << " does not fit the screen (" << usable.w << " x "
              << usable.h << " usable); scale " << scale << " instead\n";
  return scale;
}

}  // namespace

SdlGameWindow::SdlGameWindow(int scale, RendererChoice renderer, int framesPerSecond)
    : scale_(std::max(1, scale)), rendererChoice_(renderer), framesPerSecond_(framesPerSecond) {}

SdlGameWindow::~SdlGameWindow() {
  menuBar_.reset();
  layer_.reset();
  frame_.reset();
  surface_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
}

void SdlGameWindow::Create() {
  if (window_) return;
  window_ = SDL_CreateWindow(caption_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, frameWidth_ * scale_,
                             frameHeight_ * scale_, SDL_WINDOW_HIDDEN);
  if (!window_) ThrowSdlError("cannot open the game window");
  scale_ = ScaleThatFits(window_, scale_, frameWidth_, frameHeight_);
  try {
    renderer_ = CreateRenderer(window_, rendererChoice_, framesPerSecond_);
  } catch (...) {
    SDL_DestroyWindow(std::exchange(window_, nullptr));
    throw;
  }
  vsync_ = ::PresentsWithVsync(renderer_);
  if (SDL_RendererInfo info; SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
    surface_ = std::make_unique<SurfaceFrame>(window_);
    if (!surface_->Fits()) surface_.reset();
  }
  frame_ = std::make_unique<PaletteTexture>(renderer_);
  layer_ = std::make_unique<ImGuiLayer>(window_, renderer_, scale_);
  menuBar_ = std::make_unique<SdlMenuBar>(*layer_, renderer_);
  SDL_SetWindowSize(window_, frameWidth_ * scale_, menuBar_->Height() + frameHeight_ * scale_);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

void SdlGameWindow::AttachMenu(TMainMenu& menu) {
  Create();
  menuBar_->Attach(menu);
}

void SdlGameWindow::SetCaption(std::string_view caption) {
  caption_ = caption;
  if (window_) SDL_SetWindowTitle(window_, caption_.c_str());
}

void SdlGameWindow::SetBorderless(bool borderless) {
  borderless_ = borderless;
  ApplyLayout();
}

void SdlGameWindow::ShowFrames(bool fullScreen, int width, int height) {
  Create();
  fullScreen_ = fullScreen;
  frameWidth_ = width;
  frameHeight_ = height;
  shownSinceOpen_ = false;
  ApplyLayout();
  Show();
}

void SdlGameWindow::Show() {
  if (window_) SDL_ShowWindow(window_);
}

void SdlGameWindow::LeaveFullScreen() {
  if (!window_ || !fullScreen_) return;
  fullScreen_ = false;
  SDL_SetWindowFullscreen(window_, 0);
}

// Full screen hides the pointer, except over a message box and while the
// watch bar is there to be clicked.
void SdlGameWindow::ShowCursor() const {
  SDL_ShowCursor(borderless_ && !box_ && !watchBar_.Shown() ? SDL_DISABLE : SDL_ENABLE);
}

void SdlGameWindow::ApplyLayout() {
  if (!window_) return;
  ShowCursor();
  if (fullScreen_) {
    // A driver without full screen (SDL's dummy driver) keeps the window as
    // it is; the frame is fitted into whatever size it has.
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowBordered(window_, borderless_ ? SDL_FALSE : SDL_TRUE);
    const int menuHeight = borderless_ ? 0 : menuBar_->Height();
    SDL_SetWindowSize(window_, frameWidth_ * scale_, menuHeight + frameHeight_ * scale_);
  }
  Invalidate();
}

WindowPlacement SdlGameWindow::Placement() const {
  WindowPlacement placement;
  if (!window_) return placement;
  SDL_GetWindowPosition(window_, &placement.x, &placement.y);
  SDL_GetWindowSize(window_, &placement.width, &placement.height);
  placement.minimized = (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0;
  return placement;
}

void SdlGameWindow::SetPlacement(const WindowPlacement& placement) {
  if (!window_) return;
  SDL_SetWindowPosition(window_, placement.x, placement.y);
  if (placement.width > 0 && placement.height > 0) SDL_SetWindowSize(window_, placement.width, placement.height);
  if (placement.minimized) SDL_MinimizeWindow(window_);
}

void SdlGameWindow::Present(const Surface8& frame, const PaletteTable& palette) {
  Create();
  if (surface_) {
    DrawOnSurface(frame, palette);
  } else {
    frame_->Update(frame, palette);
    DrawThroughTexture();
  }
  shownSinceOpen_ = true;
  if (staleFrames_ > 0) --staleFrames_;
}

void SdlGameWindow::ShowAgain(const PaletteTable& palette) {
  if (!shownSinceOpen_ || (!surface_ && !frame_)) return Present(Surface8(frameWidth_, frameHeight_), palette);
  Present(surface_ ? surface_->Frame() : frame_->Picture(), palette);
}

SDL_Rect SdlGameWindow::FrameRect(int width, int height) const {
  if (width <= 0 || height <= 0) return {0, MenuBarShown() ? menuBar_->Height() : 0, 0, 0};
  if (!fullScreen_) return {0, MenuBarShown() ? menuBar_->Height() : 0, width * scale_, height * scale_};
  int outputWidth = 0, outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  int shownWidth = width, shownHeight = height;
  if (const int factor = std::min(outputWidth / width, outputHeight / height); factor >= 1) {
    shownWidth = width * factor;
    shownHeight = height * factor;
  } else if (outputWidth * height < outputHeight * width) {
    // A screen smaller than the frame: shrink it, keeping its shape.
    shownWidth = outputWidth;
    shownHeight = outputWidth * height / width;
  } else {
    shownHeight = outputHeight;
    shownWidth = outputHeight * width / height;
  }
  return {(outputWidth - shownWidth) / 2, (outputHeight - shownHeight) / 2, shownWidth, shownHeight};
}

// Clearing the window costs about as much as copying the frame into it:
// where the frame and the menu bar cover it all, as in a window of its own
// size, it is left out.
bool SdlGameWindow::FrameCoversWindow(const SDL_Rect& frame) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const int top = MenuBarShown() ? menuBar_->Height() : 0;
  return frame.x <= 0 && frame.y <= top && frame.x + frame.w >= width && frame.y + frame.h >= height;
}

void SdlGameWindow::Redraw() {
  if (!window_) return;
  if (surface_) {
    // Before the first frame of a display mode there is a blank one, with
    // what lies over it: a message box at start shows before any frame.
    DrawOnSurface(shownSinceOpen_ ? surface_->Frame() : Surface8(frameWidth_, frameHeight_), surface_->Palette());
  } else {
    DrawThroughTexture();
  }
  if (staleFrames_ > 0) --staleFrames_;
}

// Rows of the frame that did not change are left as they are in the
// window, and so is the menu bar above them, while nothing over the frame
// can have moved: no menu or box open, no event ImGui is still settling.
// Otherwise the whole window is drawn again, the frame, the bar and what
// lies over them.
void SdlGameWindow::DrawOnSurface(const Surface8& frame, const PaletteTable& palette) {
  const bool overlaid =
      box_ || watchBar_.Visible() || (MenuBarShown() && (menuBar_->MenuOpen() || staleFrames_ > 0));
  const bool everything =
      surface_->Draw(frame, palette, FrameRect(frame.Width(), frame.Height()), overlaid || overlaid_);
  overlaid_ = overlaid;
  if (everything && Overlays()) {
    DrawMenuAndBox();
    SDL_RenderFlush(renderer_);
  }
  surface_->Show(everything);
}

void SdlGameWindow::DrawThroughTexture() {
  const SDL_Rect target = frame_->Texture() ? FrameRect(frame_->Width(), frame_->Height()) : SDL_Rect{};
  if (!FrameCoversWindow(target)) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  if (frame_->Texture()) SDL_RenderCopy(renderer_, frame_->Texture(), nullptr, &target);
  if (Overlays()) DrawMenuAndBox();
  SDL_RenderPresent(renderer_);
}

void SdlGameWindow::DrawMenuAndBox() {
  layer_->BeginFrame();
  // Under a message box the bar shows but takes no clicks, as the window
  // behind a modal box took none.
  if (MenuBarShown()) menuBar_->Draw(box_ != nullptr);
  watchBar_.Draw(*layer_, FrameRect(frameWidth_, frameHeight_));
  if (box_) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    box_->Draw(*layer_, width, height);
  }
  layer_->EndFrame();
}

void SdlGameWindow::Feed(const SDL_Event& event) {
  if (!menuBar_) return;
  menuBar_->Feed(event);
  Invalidate();
}

void SdlGameWindow::ShowWatchBar(bool shown) {
  watchBar_.Show(shown);
  if (window_) ShowCursor();
  Invalidate();
}

void SdlGameWindow::ShowRecordingPaused(bool paused) {
  watchBar_.ShowPaused(paused);
  Invalidate();
}

void SdlGameWindow::ShowMessageBox(SdlModalBox* box) {
  box_ = box;
  ShowCursor();
  Invalidate();
}
