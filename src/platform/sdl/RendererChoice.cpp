#include "platform/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/SdlSession.h"

namespace {

bool NamesSoftwareRasteriser(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast", "software"})
    if (name.find(rasteriser) != std::string::npos) return true;
  return false;
}

// The GL behind an accelerated renderer names its rasteriser.
bool RasterisesInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return true;
  if (std::string(info.name).rfind("opengl", 0) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  return name && NamesSoftwareRasteriser(reinterpret_cast<const char*>(name));
}

// Tried once on a hidden window of its own, so the game window is never
// made twice.
bool AcceleratedRendererIsReal() {
  static std::optional<bool> real;
  if (real) return *real;
  real = false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  if (SDL_Renderer* renderer = SDL_CreateRenderer(probe, -1, SDL_RENDERER_ACCELERATED)) {
    real = !RasterisesInSoftware(renderer);
    SDL_DestroyRenderer(renderer);
  }
  SDL_DestroyWindow(probe);
  return *real;
}

bool UseSoftware(RendererChoice choice) {
  switch (choice) {
    case RendererChoice::Software:
      return true;
    case RendererChoice::Accelerated:
      return false;
    case RendererChoice::Automatic:
      break;
  }
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return false;
  return !AcceleratedRendererIsReal();
}

}  // namespace

bool RefreshKeepsTheBeat(int refreshRate, int framesPerSecond) {
  // SDL rounds the refresh to whole hertz: a 59.94 Hz display says 59 or 60.
  return refreshRate > 0 && std::abs(refreshRate - framesPerSecond) <= 1;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice, int framesPerSecond) {
  const bool software = UseSoftware(choice);
  SDL_DisplayMode mode{};
  const bool vsync = !software &&
                     SDL_GetCurrentDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) == 0 &&
                     RefreshKeepsTheBeat(mode.refresh_rate, framesPerSecond);
  // SDL lets this hint, also when the environment sets it, override the
  // renderer's flags: it says what we decided.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, vsync ? "1" : "0");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) ThrowSdlError("cannot draw in the game window");
  return renderer;
}

bool PresentsWithVsync(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}
