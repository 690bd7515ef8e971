#pragma once
#include <SDL_render.h>
#include <SDL_video.h>

#include <functional>

// Which of SDL's renderers draws the game window.
enum class RendererChoice {
  // An accelerated renderer where the machine has a GPU, unless the only
  // one is a GL rasterised on the CPU (Mesa's llvmpipe, as under Xvfb or on
  // a machine without a GPU driver): SDL's own software renderer then
  // presents several times faster. SDL_RENDER_DRIVER, when set, decides
  // instead. See ChooseFramePath.
  Automatic,
  Software,
  Accelerated,
};

// How the game window's frames reach the screen: SDL's software renderer,
// with the frames written straight into the window's own pixels, or an
// accelerated renderer drawing them from a texture.
enum class FramePath { WindowPixels, Accelerated };

// The path for a choice. An automatic choice takes the renderer that
// SDL_RENDER_DRIVER names when set (`driverNamed`); without a GPU device
// (`gpuDevice`: a DRM node under /dev/dri) the window's pixels, never
// loading a GL to find that out; with one, the accelerated renderer unless
// `acceleratedIsReal` finds its GL rasterised on the CPU.
FramePath ChooseFramePath(RendererChoice choice, bool driverNamed, bool gpuDevice,
                          const std::function<bool()>& acceleratedIsReal);

// Whether a display refreshing refreshRate times a second (SDL's whole
// number; 0 when unknown) can pace frames at framesPerSecond by vsync.
bool RefreshKeepsTheBeat(int refreshRate, int framesPerSecond);

// Makes the renderer; raises ComponentError when the window can have none.
// An accelerated renderer presents with vsync where the window's display
// refreshes at the frame rate; SDL's software renderer never waits for the
// refresh, and the frame pacer keeps the beat alone.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice, int framesPerSecond);

// Whether the renderer's presents wait for the display's refresh.
bool PresentsWithVsync(SDL_Renderer* renderer);
