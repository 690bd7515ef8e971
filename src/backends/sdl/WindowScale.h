#pragma once
#include <functional>

struct PixelSize {
  int width = 0, height = 0;
};

// The largest whole factor from 1 to asked at which the window, as big as
// sizeAt(factor) says (frame, menu bar and borders), fits in room: the
// usable part of the screen. 1 when not even that fits, for the game is
// never shown smaller than its frame.
int FittingScale(int asked, PixelSize room, const std::function<PixelSize(int factor)>& sizeAt);
