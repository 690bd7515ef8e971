#pragma once
#include <vector>

#include "media/WaveFile.h"

// Unsigned 8-bit or signed 16-bit little-endian PCM, as the catalogue's
// sounds are, as floats from -1 to 1, interleaved as stored. Raises
// ComponentError for any other sample size.
std::vector<float> FloatSamples(const WaveFile& wave);
