#pragma once
#include <cstdint>
#include <string>

#include "scenes/Language.h"

// What a run keeps beside the play state: the language its texts show in
// and where the scenes left off between frames. None of it is play, so
// neither the trace nor the replay digest takes it, and it is not part of
// core/PlayState.h.
struct RunState {
  Language language = Language::Turkish;
  // The maker's page as the ending's last line names it, looked up once as
  // the ending starts rather than from the settings file every frame.
  std::string endingPage;
  // The left edge of the title's credits line.
  std::int32_t creditsX = 0;
};
