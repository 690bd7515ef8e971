#pragma once
#include <SDL_video.h>

#include <optional>

struct FrameExtents {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The frame a window manager will draw around the window, asked for before
// the window is shown (EWMH's _NET_REQUEST_FRAME_EXTENTS): SDL only learns
// the frame once the window is mapped, too late to size it. None under
// other drivers, without a window manager that answers such requests, or
// when the answer does not come within a tenth of a second.
std::optional<FrameExtents> RequestFrameExtents(SDL_Window* window);
