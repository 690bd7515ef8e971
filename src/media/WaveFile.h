#pragma once
#include <cstdint>
#include <span>

// The parts of a RIFF WAVE file that playing it needs.
struct WaveFile {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::uint32_t byteRate = 0;
  std::span<const std::uint8_t> data;  // the samples as stored
};

// Raises ComponentError when the file is not a WAVE file with its format
// before its data.
WaveFile ReadWaveFile(std::span<const std::uint8_t> file);
