#pragma once
#include <cstdint>
#include <vector>

#include "GeneratedSound.h"

// The whole .wav file: RIFF header, a 16-byte PCM fmt chunk and one data
// chunk (and its pad byte when odd). 8-bit samples are unsigned (128 is silence), 16-bit ones signed.
std::vector<std::uint8_t> EncodeWav(const GeneratedSound& sound);
