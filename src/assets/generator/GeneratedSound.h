#pragma once
#include <string>
#include <vector>

// One sound file: samples in -1..1 (interleaved left, right for stereo),
// written as PCM of the given format.
struct GeneratedSound {
  std::string path;  // below the output folder, e.g. "sounds/kan!!.wav"
  int channels = 1;
  int sampleRate = 22050;
  int bitsPerSample = 16;
  std::vector<double> samples;
};
