#include "backends/web/WebAudio.h"

#include <vector>

#include "backends/web/BrowserCalls.h"
#include "media/WaveFile.h"
#include "platform/ComponentError.h"

namespace {

// Unsigned 8-bit or signed 16-bit little-endian PCM, as the catalogue's
// sounds are, into floats from -1 to 1.
std::vector<float> Samples(const WaveFile& wave) {
  std::vector<float> samples;
  if (wave.bitsPerSample == 8) {
    for (std::uint8_t byte : wave.data) samples.push_back(float(int(byte) - 128) / 128.0f);
  } else if (wave.bitsPerSample == 16) {
    for (std::size_t i = 0; i + 1 < wave.data.size(); i += 2)
      samples.push_back(float(std::int16_t(wave.data[i] | wave.data[i + 1] << 8)) / 32768.0f);
  } else {
    throw ComponentError("WAVE samples of " + std::to_string(wave.bitsPerSample) + " bits cannot be played");
  }
  return samples;
}

}  // namespace

void WebAudio::Open() {
  if (!browser::AudioOpen()) throw ComponentError("this browser has no Web Audio");
}

void WebAudio::Close() {
  browser::AudioClose();
  nextVoice_ = 0;
}

AudioOut::SoundHandle WebAudio::Prepare(std::span<const std::uint8_t> wavFile) {
  const WaveFile wave = ReadWaveFile(wavFile);
  if (wave.channels < 1 || wave.channels > 2 || wave.sampleRate <= 0)
    throw ComponentError("WAVE file of " + std::to_string(wave.channels) + " channels at " +
                         std::to_string(wave.sampleRate) + " Hz cannot be played");
  const std::vector<float> samples = Samples(wave);
  return browser::AudioPrepare(samples.data(), int(samples.size()) / wave.channels, wave.channels, wave.sampleRate);
}

void WebAudio::Play(Voice voice, SoundHandle sound, bool loop) { browser::AudioPlay(voice, sound, loop); }
void WebAudio::Stop(Voice voice) { browser::AudioStop(voice); }
bool WebAudio::Playing(Voice voice) { return browser::AudioPlaying(voice); }
