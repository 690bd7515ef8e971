#pragma once
#include <SDL_events.h>
#include <SDL_video.h>

#include <memory>
#include <string>
#include <string_view>

#include "backends/sdl/ImGuiLayer.h"
#include "backends/sdl/MessageBoxWindow.h"
#include "backends/sdl/PaletteTexture.h"
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SdlMenuBar.h"
#include "backends/sdl/SdlMessageBox.h"
#include "backends/sdl/SdlModalBox.h"
#include "backends/sdl/SdlWatchBar.h"
#include "backends/sdl/SurfaceFrame.h"
#include "components/TMenuItem.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"
#include "platform/UiHost.h"

// The game window: the display's frames below the menu bar in a window, or
// alone on the desktop's full screen, scaled by whole factors and centred on
// black. The SDL window is made when first needed and starts hidden; showing
// a display mode shows it. A scale too large for the screen is lowered to
// the largest that fits, and said so on standard error.
class SdlGameWindow : public MessageBoxWindow {
 public:
  SdlGameWindow(int scale, RendererChoice renderer, int framesPerSecond);
  ~SdlGameWindow() override;
  SdlGameWindow(const SdlGameWindow&) = delete;
  SdlGameWindow& operator=(const SdlGameWindow&) = delete;

  bool Exists() const { return window_ != nullptr; }
  // Makes the window if there is none yet; raises ComponentError.
  void Create();
  void AttachMenu(TMainMenu& menu);
  Uint32 Id() const override { return window_ ? SDL_GetWindowID(window_) : 0; }
  SDL_Window* Handle() const { return window_; }

  void SetCaption(std::string_view caption);
  // Full-screen style: no border, no menu bar, no cursor.
  void SetBorderless(bool borderless);
  // The desktop's full screen (no mode switch) or a window sized for frames
  // of width x height at the window's scale, below the menu bar.
  void ShowFrames(bool fullScreen, int width, int height);
  // Shows the window as it is, also when no display mode could be had.
  void Show();
  // Back from the full screen, so the window's placement can be put back.
  void LeaveFullScreen();
  WindowPlacement Placement() const;
  void SetPlacement(const WindowPlacement& placement);

  void Present(const Surface8& frame, const PaletteTable& palette);
  // The frame on show through another palette: a blank one before the
  // first frame of a display mode.
  void ShowAgain(const PaletteTable& palette);
  // Whether presents wait for the display's refresh.
  bool PresentsWithVsync() const { return vsync_; }
  // The last frame again, with the menu bar and the message box: while no
  // frames come (pause, an open menu or box, the window uncovered).
  void Redraw() override;
  void Invalidate() { staleFrames_ = 2; }
  bool Stale() const override { return staleFrames_ > 0; }
  // Events of this window that the menu bar or the message box should see.
  void Feed(const SDL_Event& event) override;
  void ShowMessageBox(SdlModalBox* box) override;
  bool MenuBarShown() const { return window_ && !borderless_; }
  SdlMenuBar* MenuBar() { return menuBar_.get(); }
  // The watch bar, over the picture's foot while a recording plays.
  void ShowWatchBar(bool shown);
  void ShowRecordingPaused(bool paused);
  SdlWatchBar& WatchBar() { return watchBar_; }
  // The pointer's motion and clicks in the window are for the menu bar or
  // the watch bar.
  bool TakesPointer() const { return MenuBarShown() || (window_ && watchBar_.Shown()); }

 private:
  void ApplyLayout();
  void ShowCursor() const;
  SDL_Rect FrameRect(int width, int height) const;
  bool FrameCoversWindow(const SDL_Rect& frame) const;
  void DrawOnSurface(const Surface8& frame, const PaletteTable& palette);
  void DrawThroughTexture();
  void DrawMenuAndBox();
  // Anything of ImGui's to draw over the frame.
  bool Overlays() const { return MenuBarShown() || box_ || watchBar_.Visible(); }

  int scale_;
  RendererChoice rendererChoice_;
  int framesPerSecond_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool vsync_ = false;
  // Frames go straight into the window's pixels where SDL's software
  // renderer draws the window; through a texture where a GPU does.
  std::unique_ptr<SurfaceFrame> surface_;
  std::unique_ptr<PaletteTexture> frame_;
  // The menu bar, a menu or a box was drawn over the frame's rows last time.
  bool overlaid_ = false;
  std::unique_ptr<ImGuiLayer> layer_;
  std::unique_ptr<SdlMenuBar> menuBar_;
  SdlModalBox* box_ = nullptr;
  SdlWatchBar watchBar_;
  std::string caption_;
  bool borderless_ = false;
  bool fullScreen_ = false;
  int frameWidth_ = 640, frameHeight_ = 476;
  bool shownSinceOpen_ = false;  // a frame presented since the display mode was set
  // ImGui settles hover and popup changes over a frame or two.
  int staleFrames_ = 0;
};
