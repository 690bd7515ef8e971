/*
 * Builds the devices in the order the header declares them, as later ones take references to
 * earlier ones; fps is at least 1.
 */
#include "backends/sdl/SdlBackend.h"

#include <algorithm>

SdlBackend::SdlBackend(const SdlOptions& options)
    : gameWindow_(options.scale, options.renderer, std::max(1, options.fps)),
      screen_(gameWindow_, std::max(1, options.fps)),
      input_(keys_, gamepad_, gameWindow_),
      haptics_(gamepad_),
      ui_(gameWindow_, input_, keys_, std::max(1, options.fps), options.icon),
      devices_{clock_, screen_, audio_, input_, haptics_, ui_} {}
