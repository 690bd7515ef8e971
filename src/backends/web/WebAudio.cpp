#include "backends/web/WebAudio.h"

#include <vector>

#include "backends/web/BrowserCalls.h"
#include "media/WaveFile.h"
#include "media/WaveSamples.h"
#include "platform/ComponentError.h"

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
  // The music is built in as its header alone: the page synthesises its
  // samples beside the game and plays them from when they are there.
  if (wave.data.empty()) return browser::AudioPrepareSynthesised();
  const std::vector<float> samples = FloatSamples(wave);
  return browser::AudioPrepare(samples.data(), int(samples.size()) / wave.channels, wave.channels, wave.sampleRate);
}

void WebAudio::Play(Voice voice, SoundHandle sound, bool loop) { browser::AudioPlay(voice, sound, loop); }
void WebAudio::Stop(Voice voice) { browser::AudioStop(voice); }
bool WebAudio::Playing(Voice voice) { return browser::AudioPlaying(voice); }
