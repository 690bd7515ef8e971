#include "backends/sdl/WindowIcon.h"

void SetWindowIcon(SDL_Window* window, const IconPixels& icon) {
  if (!window || icon.size <= 0 || icon.pixels.size() < std::size_t(icon.size) * std::size_t(icon.size)) return;
  // SDL only reads the pixels, which the surface borrows for this call.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()), icon.size,
                                                            icon.size, 32, icon.size * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return;
  SDL_SetWindowIcon(window, surface);
  SDL_FreeSurface(surface);
}
