/*
 * Passes on SDL's ticks; Sleep waits at least the time asked.
 */
#include "backends/sdl/SdlClock.h"

#include <SDL.h>

std::uint32_t SdlClock::TickCount() { return SDL_GetTicks(); }

void SdlClock::Sleep(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }
