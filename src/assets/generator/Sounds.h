#pragma once
#include <vector>

#include "GeneratedSound.h"

// The eight sound effects, each of exactly its catalogue length and format.
std::vector<GeneratedSound> SoundEffects();
// The looping tune: 22.57 s of stereo 44.1 kHz, a whole number of bars.
GeneratedSound Music();
