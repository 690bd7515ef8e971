// zibbo-music, the page's music worker: synthesises the game's tune from its
// score, as the generator writes sounds/music.wav for the desktop game, and
// hands the page its samples as the game reads them from that file. The
// page starts it after its first picture, so the synthesis, on a thread of
// its own, neither delays the page nor holds up a frame.
#include <emscripten.h>

#include <exception>
#include <vector>

#include "Sounds.h"
#include "WavWriter.h"
#include "media/WaveFile.h"
#include "media/WaveSamples.h"

EM_JS(void, zibbo_music_ready, (const float* samples, int count, int channels, int rate), {
  const copy = HEAPF32.slice(samples >> 2, (samples >> 2) + count);
  postMessage({ samples: copy, channels, rate }, [copy.buffer]);
});

EM_JS(void, zibbo_music_failed, (const char* reason), { postMessage({ error: UTF8ToString(reason) }); });

int main() {
  try {
    // Written and read back as the desktop game's file is, so the page plays
    // the same 16-bit samples.
    const std::vector<std::uint8_t> file = EncodeWav(Music());
    const WaveFile wave = ReadWaveFile(file);
    const std::vector<float> samples = FloatSamples(wave);
    zibbo_music_ready(samples.data(), int(samples.size()), wave.channels, wave.sampleRate);
  } catch (const std::exception& error) {
    zibbo_music_failed(error.what());
    return 1;
  }
  return 0;
}
