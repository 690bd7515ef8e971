#pragma once
#include <SDL_render.h>
#include <SDL_video.h>

// Which of SDL's renderers draws the game window.
enum class RendererChoice {
  // An accelerated renderer, unless the only one is a GL rasterised on the
  // CPU (Mesa's llvmpipe, as under Xvfb or on a machine without a GPU
  // driver): SDL's own software renderer then presents about five times
  // faster. SDL_RENDER_DRIVER, when set, decides instead.
  Automatic,
  Software,
  Accelerated,
};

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
