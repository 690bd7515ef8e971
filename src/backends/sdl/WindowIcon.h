#pragma once
#include <SDL_video.h>

#include <cstdint>
#include <span>

// A square icon, 0xAARRGGBB pixels row by row; none when size is 0.
struct IconPixels {
  int size = 0;
  std::span<const std::uint32_t> pixels;
};

// Gives the window its own icon, so the title bar and the task switcher
// show the game's rather than a generic one.
void SetWindowIcon(SDL_Window* window, const IconPixels& icon);
