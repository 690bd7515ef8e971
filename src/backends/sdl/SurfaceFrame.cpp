/*
 * Converts palette frames into a window's surface and remembers what has to be shown. Draw must
 * come before Show: it sets surface_, changed_ and everything_, from which Show picks the whole
 * window, one rectangle or nothing. A null surface_ marks a Draw that wrote no frame; Show then
 * does nothing, and the next Draw that gets a usable surface treats it as new and writes
 * everything.
 */
#include "backends/sdl/SurfaceFrame.h"

#include <algorithm>

namespace {

bool HasPaletteLayout(const SDL_Surface* surface) {
  const SDL_PixelFormat& format = *surface->format;
  // The alpha mask is not compared, so layouts with and without alpha both pass.
  return format.BytesPerPixel == 4 && format.Rmask == 0xFF0000 && format.Gmask == 0xFF00 && format.Bmask == 0xFF;
}

}  // namespace

bool SurfaceFrame::Fits() {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  return surface && HasPaletteLayout(surface);
}

bool SurfaceFrame::Draw(const Surface8& frame, const PaletteTable& palette, const SDL_Rect& where, bool everything) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  changed_ = {};
  if (!surface || !HasPaletteLayout(surface)) {
    converter_.Keep(frame, palette);
    everything_ = false;
    surface_ = nullptr;
    return false;
  }
  // A resized window has new pixels, whatever they hold.
  everything_ = everything || surface != surface_ || surface->w != width_ || surface->h != height_;
  // Set before ClearAround, which paints on surface_.
  surface_ = surface;
  width_ = surface->w;
  height_ = surface->h;
  if (everything_) {
    converter_.Forget();
    ClearAround(where);
  }
  // The part of the frame inside the window.
  SDL_Rect shown;
  const SDL_Rect window{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&where, &window, &shown) || !SDL_RectEquals(&shown, &where)) {
    // A frame partly outside the window (a window not yet at its new size):
    // everything again next time, when it fits.
    converter_.Keep(frame, palette);
    surface_ = nullptr;
    return everything_;
  }
  if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) {
    converter_.Keep(frame, palette);
    surface_ = nullptr;
    return everything_;
  }
  // The pitch counts bytes and a pixel takes 4. The rectangle must lie wholly inside the window
  // here, as checked above, or the writes would leave the surface.
  auto* origin = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t(where.y) * surface->pitch + where.x * 4;
  const RowBand band = converter_.Convert(
      frame, palette, {reinterpret_cast<std::uint32_t*>(origin), surface->pitch, where.w, where.h});
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // The band's last row is exclusive: rows 5 to 8 with where.y at 20 give y 25 and height 3.
  if (!band.Empty()) changed_ = {where.x, where.y + band.first, where.w, band.last - band.first};
  return everything_;
}

void SurfaceFrame::ClearAround(const SDL_Rect& where) {
  SDL_Surface* surface = surface_;
  const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
  const int right = where.x + where.w, bottom = where.y + where.h;
  // The strips above and below span the full width and the side ones only the frame's rows, so the
  // corners are covered once. A strip with no room gets size 0 and is skipped.
  const SDL_Rect around[] = {
      {0, 0, surface->w, std::max(0, where.y)},
      {0, bottom, surface->w, std::max(0, surface->h - bottom)},
      {0, where.y, std::max(0, where.x), where.h},
      {right, where.y, std::max(0, surface->w - right), where.h},
  };
  for (const SDL_Rect& rect : around)
    if (rect.w > 0 && rect.h > 0) SDL_FillRect(surface, &rect, black);
}

void SurfaceFrame::Show(bool whole) {
  if (!surface_) return;
  if (whole || everything_) {
    SDL_UpdateWindowSurface(window_);
  } else if (changed_.h > 0) {
    SDL_UpdateWindowSurfaceRects(window_, &changed_, 1);
  }
}
