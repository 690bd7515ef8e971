#include "backends/sdl/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "backends/sdl/SdlSession.h"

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

// A GPU shows itself as a DRM device; a machine without one (a server, a
// container, most virtual machines) would only find a GL drawn on the CPU,
// and loading that GL to learn so costs tens of megabytes that stay mapped.
bool HasGpuDevice() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}

}  // namespace

FramePath ChooseFramePath(RendererChoice choice, bool driverNamed, bool gpuDevice,
                          const std::function<bool()>& acceleratedIsReal) {
  switch (choice) {
    case RendererChoice::Software:
      return FramePath::WindowPixels;
    case RendererChoice::Accelerated:
      return FramePath::Accelerated;
    case RendererChoice::Automatic:
      break;
  }
  if (driverNamed) return FramePath::Accelerated;
  if (!gpuDevice) return FramePath::WindowPixels;
  return acceleratedIsReal() ? FramePath::Accelerated : FramePath::WindowPixels;
}

bool RefreshKeepsTheBeat(int refreshRate, int framesPerSecond) {
  // SDL rounds the refresh to whole hertz: a 59.94 Hz display says 59 or 60.
  return refreshRate > 0 && std::abs(refreshRate - framesPerSecond) <= 1;
}

SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice, int framesPerSecond) {
  const bool software = ChooseFramePath(choice, SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr, HasGpuDevice(),
                                        AcceleratedRendererIsReal) == FramePath::WindowPixels;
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
