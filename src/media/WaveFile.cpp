/*
 * Walks the chunks of a RIFF file, picking up the format fields on the way and returning at the
 * first data chunk. The samples are not copied: the result's data points into the caller's bytes,
 * which must outlive it.
 */
#include "media/WaveFile.h"

#include <algorithm>
#include <cstring>

#include "platform/ComponentError.h"

namespace {
std::uint32_t Le16(const std::uint8_t* p) { return std::uint32_t(p[0] | p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
}  // namespace

WaveFile ReadWaveFile(std::span<const std::uint8_t> wav) {
  if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
    throw ComponentError("not a RIFF WAVE file");
  WaveFile wave;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint32_t size = Le32(wav.data() + at + 4);
    // 24 is the chunk's 8-byte header and the 16 bytes of fields that follow it.
    if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && at + 24 <= wav.size()) {
      wave.channels = int(Le16(wav.data() + at + 10));
      wave.sampleRate = int(Le32(wav.data() + at + 12));
      wave.byteRate = Le32(wav.data() + at + 16);
      wave.bitsPerSample = int(Le16(wav.data() + at + 22));
    }
    if (std::memcmp(wav.data() + at, "data", 4) == 0) {
      if (wave.byteRate == 0) throw ComponentError("WAVE data before its format");
      // A size beyond the end of the input is cut to what is there.
      wave.data = wav.subspan(at + 8, std::min<std::size_t>(size, wav.size() - at - 8));
      return wave;
    }
    at += 8 + size + (size & 1);
  }
  throw ComponentError("WAVE file without data");
}
