/*
 * Lays a sound out in memory as a .wav file, with the sizes computed up front because the headers
 * go before the samples. Without samples it still yields a complete header with a data size of 0.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>

#include "ByteBuffer.h"

std::vector<std::uint8_t> EncodeWav(const GeneratedSound& sound) {
  const int bytesPerSample = sound.bitsPerSample / 8;
  const std::uint32_t dataBytes = std::uint32_t(sound.samples.size() * bytesPerSample);
  // RIFF chunks start on even offsets: an odd data chunk gets a pad byte
  // that its size does not count.
  const std::uint32_t pad = dataBytes & 1;
  ByteBuffer file;
  file.Tag("RIFF");
  // Counts all that follows this field, so 3 data bytes give 4 + 24 + 8 + 3 + 1 = 40.
  file.U32(4 + 8 + 16 + 8 + dataBytes + pad);
  file.Tag("WAVE");
  file.Tag("fmt ");
  file.U32(16);
  file.U16(1);  // PCM
  file.U16(std::uint16_t(sound.channels));
  file.U32(std::uint32_t(sound.sampleRate));
  file.U32(std::uint32_t(sound.sampleRate * sound.channels * bytesPerSample));
  file.U16(std::uint16_t(sound.channels * bytesPerSample));
  file.U16(std::uint16_t(sound.bitsPerSample));
  file.Tag("data");
  file.U32(dataBytes);
  for (double s : sound.samples) {
    const double v = std::clamp(s, -1.0, 1.0);
    if (bytesPerSample == 1) {
      // Maps -1, 0 and 1 to 1, 128 and 255.
      file.U8(std::uint8_t(std::lround(128.0 + v * 127.0)));
    } else {
      file.U16(std::uint16_t(std::int16_t(std::lround(v * 32767.0))));
    }
  }
  if (pad) file.U8(0);
  return file.Take();
}
