/*
 * Scales stored PCM samples to floats by dividing by half their range.
 */
#include "media/WaveSamples.h"

#include <cstdint>
#include <string>

#include "platform/ComponentError.h"

std::vector<float> FloatSamples(const WaveFile& wave) {
  std::vector<float> samples;
  if (wave.bitsPerSample == 8) {
    // Silence is stored as 128: 0 gives -1, 128 gives 0 and 255 about 0.992.
    for (std::uint8_t byte : wave.data) samples.push_back(float(int(byte) - 128) / 128.0f);
  } else if (wave.bitsPerSample == 16) {
    // An odd last byte is left out.
    for (std::size_t i = 0; i + 1 < wave.data.size(); i += 2)
      samples.push_back(float(std::int16_t(wave.data[i] | wave.data[i + 1] << 8)) / 32768.0f);
  } else {
    throw ComponentError("WAVE samples of " + std::to_string(wave.bitsPerSample) + " bits cannot be played");
  }
  return samples;
}
