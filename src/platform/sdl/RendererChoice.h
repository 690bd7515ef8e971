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

// Makes the renderer, without vsync (the frame pacer keeps the beat); raises
// ComponentError when the window can have none.
SDL_Renderer* CreateRenderer(SDL_Window* window, RendererChoice choice);
