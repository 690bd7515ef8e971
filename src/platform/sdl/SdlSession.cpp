#include "platform/sdl/SdlSession.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/ComponentError.h"

SdlSession::SdlSession() {
  // Under X without a GPU the window framebuffer written directly presents
  // far faster than one routed through a software-rasterised GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game window's close box goes through the game's own close handler,
  // which ends the program; SDL must not add a second quit of its own.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    throw std::runtime_error(std::string("cannot start the SDL video driver: ") + SDL_GetError() +
                             " (without a display, set SDL_VIDEODRIVER=dummy)");
  SDL_StartTextInput();
}

SdlSession::~SdlSession() { SDL_Quit(); }

bool TryStartSubsystem(std::uint32_t flags) { return SDL_InitSubSystem(flags) == 0; }

void ThrowSdlError(const std::string& operation) { throw ComponentError(operation + ": " + SDL_GetError()); }
