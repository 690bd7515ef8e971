#pragma once
#include <SDL_rect.h>
#include <SDL_surface.h>
#include <SDL_video.h>

#include "media/PaletteConverter.h"

// The frame written straight into an SDL window's own pixels (its window
// surface, which SDL's software renderer draws on too), then handed to the
// window system: no texture, no second copy. Only the rows that changed
// since the last frame are converted and shown, unless everything must be.
class SurfaceFrame {
 public:
  explicit SurfaceFrame(SDL_Window* window) : window_(window) {}

  // Whether the window's pixels are 32-bit with the palette's layout; where
  // they are not, the frame goes through a texture instead.
  bool Fits();
  // Converts the frame into the window at `where`. With `everything`, or on
  // a surface not drawn before, every row is written and the rest of the
  // window is cleared to black: then it returns true, and whatever else the
  // window shows must be drawn again too.
  bool Draw(const Surface8& frame, const PaletteTable& palette, const SDL_Rect& where, bool everything);
  // Shows what the last Draw changed, or the whole window (after something
  // else was drawn on it as well).
  void Show(bool whole);
  // The last frame drawn (empty before the first), and its palette.
  const Surface8& Frame() const { return converter_.Frame(); }
  const PaletteTable& Palette() const { return converter_.Palette(); }

 private:
  void ClearAround(const SDL_Rect& where);

  SDL_Window* window_;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  PaletteConverter converter_;
  SDL_Rect changed_{};
  bool everything_ = true;
};
