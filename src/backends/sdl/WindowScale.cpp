/*
 * Tries factors downward from the asked one and takes the first that fits both ways; asking for 1
 * or less gives 1 without calling sizeAt.
 */
#include "backends/sdl/WindowScale.h"

int FittingScale(int asked, PixelSize room, const std::function<PixelSize(int factor)>& sizeAt) {
  for (int factor = asked; factor > 1; --factor) {
    const PixelSize size = sizeAt(factor);
    if (size.width <= room.width && size.height <= room.height) return factor;
  }
  return 1;
}
