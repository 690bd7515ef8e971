#pragma once
#include <cstdint>
#include <functional>

#include "components/TCanvas.h"
#include "platform/Palette.h"
#include "platform/Screen.h"
#include "platform/Surface8.h"

enum TDXDrawOption : unsigned {
  doFullScreen = 1u << 0,
  doWaitVBlank = 1u << 1,
  doAllowPalette256 = 1u << 2,
  doCenter = 1u << 3,
  doFlip = 1u << 4,
};

struct DisplayMode {
  int Width = 640;
  int Height = 480;
  int BitCount = 8;
};

// The display: an 8-bit back buffer and the working and default palettes.
// The last flipped frame stays on the screen; applying a palette shows it
// again through it, which is how fades and flashes reach the screen.
class TDXDraw {
 public:
  explicit TDXDraw(Screen& screen) : screen_(screen) {}

  unsigned Options = doFullScreen | doWaitVBlank | doAllowPalette256 | doCenter | doFlip;
  DisplayMode Display;
  int SurfaceWidth = 640;
  int SurfaceHeight = 476;  // the window's client area below the menu bar
  PaletteTable ColorTable{};     // the working palette
  PaletteTable DefColorTable{};  // the reference copy fades blend from

  std::function<void()> OnInitializing, OnInitialize, OnInitializeSurface, OnFinalize;

  // Raises ComponentError (after OnInitializing) when the screen refuses the mode.
  void Initialize();
  void Finalize();
  bool Initialized() const { return initialized_; }
  bool FullScreen() const { return (Options & doFullScreen) != 0; }
  bool CanDraw() const { return initialized_ && !initializing_; }
  // Palette fading needs a full-screen 256-colour mode.
  bool CanPaletteAnimation() const { return CanDraw() && FullScreen() && Display.BitCount <= 8; }

  Surface8& Surface() { return surface_; }
  // The back buffer's canvas. Its font and brush last from frame to frame
  // while the display stays initialised; each initialisation starts a fresh
  // canvas.
  TCanvas& Canvas() { return canvas_; }
  std::uint8_t ColorMatch(PaletteEntry colour) const;

  // Shows the back buffer, after the vertical blank when doWaitVBlank.
  void Flip();
  // Shows the last flipped frame through the working palette.
  void UpdatePalette();

 private:
  Screen& screen_;
  bool initialized_ = false;
  bool initializing_ = false;
  Surface8 surface_;
  TCanvas canvas_;
};
