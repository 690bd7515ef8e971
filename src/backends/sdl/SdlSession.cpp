#include "backends/sdl/SdlSession.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "backends/sdl/StaleWakeups.h"
#include "platform/ComponentError.h"

namespace {

[[noreturn]] void NoDisplay(const std::string& reason) {
  throw std::runtime_error("cannot start the SDL video driver: " + reason +
                           " (without a display, set SDL_VIDEODRIVER=dummy)");
}

}  // namespace

SdlSession::SdlSession() {
  // Under X without a GPU the window framebuffer written directly presents
  // far faster than one routed through a software-rasterised GL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game window's close box goes through the game's own close handler,
  // which ends the program; SDL must not add a second quit of its own.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The window's class is the name a dock matches with the desktop entry's
  // StartupWMClass; SDL would take the program file's name, which a
  // renamed or wrapped program changes. Set outside, it stays.
  setenv("SDL_VIDEO_X11_WMCLASS", "zibbo-rure", 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", "zibbo-rure", 0);
  // Before SDL's X driver starts: it chains its own handler to the one it
  // finds, and puts that one back as it closes its connections.
  LetStaleWakeupsGo();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) NoDisplay(SDL_GetError());
  // SDL falls back to its invisible offscreen driver when no display is
  // found; a game nobody can see is only wanted when asked for by name.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_Quit();
    NoDisplay("no display found");
  }
  SDL_StartTextInput();
}

SdlSession::~SdlSession() { SDL_Quit(); }

bool TryStartSubsystem(std::uint32_t flags) { return SDL_InitSubSystem(flags) == 0; }

void ThrowSdlError(const std::string& operation) { throw ComponentError(operation + ": " + SDL_GetError()); }
