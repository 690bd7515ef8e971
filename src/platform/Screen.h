#pragma once
#include "platform/Palette.h"
#include "platform/Surface8.h"

// Where the display's frames end up: converts an 8-bit frame through a
// palette and shows it. The frame on show is the screen's own, as a front
// buffer is the display's: a new palette is put on it without the game
// keeping a copy. Backends implement it for the game window.
class Screen {
 public:
  virtual ~Screen() = default;
  // Makes the output for a display mode; raises ComponentError when the
  // mode cannot be had. A window shows width x height at the window's scale.
  virtual void Open(bool fullScreen, int width, int height) = 0;
  virtual void Close() = 0;
  // Shows a frame until the next one; the screen keeps what it shows.
  virtual void Present(const Surface8& frame, const PaletteTable& palette) = 0;
  // Shows the frame on show again through another palette; before any
  // frame since Open, a blank one (every pixel index 0) of the mode's size.
  virtual void ShowAgain(const PaletteTable& palette) = 0;
  // Blocks until the next refresh; this is what paces the game's frames.
  virtual void WaitForVerticalBlank() = 0;
};
