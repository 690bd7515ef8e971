/*
 * Makes no sound but keeps time as if it did: Play notes the start tick and length, and Playing
 * compares them with the virtual clock. Handles and voices are vector indexes, so Close
 * invalidates them all.
 */
#include "backends/headless/NullAudio.h"

#include "media/WaveFile.h"

std::uint32_t NullAudio::DurationMs(std::span<const std::uint8_t> wav) {
  const WaveFile wave = ReadWaveFile(wav);
  // The product needs 64 bits, as 5,000,000 bytes times 1000 overflows 32.
  return std::uint32_t(std::uint64_t(wave.data.size()) * 1000 / wave.byteRate);
}

void NullAudio::Open() { open_ = true; }

void NullAudio::Close() {
  open_ = false;
  lengths_.clear();
  voices_.clear();
}

AudioOut::SoundHandle NullAudio::Prepare(std::span<const std::uint8_t> wavFile) {
  lengths_.push_back(DurationMs(wavFile));
  return SoundHandle(lengths_.size() - 1);
}

AudioOut::Voice NullAudio::NewVoice() {
  voices_.emplace_back();
  return Voice(voices_.size() - 1);
}

void NullAudio::Play(Voice voice, SoundHandle sound, bool loop) {
  voices_[std::size_t(voice)] = {true, loop, clock_.TickCount(), lengths_[std::size_t(sound)]};
}

void NullAudio::Stop(Voice voice) { voices_[std::size_t(voice)].playing = false; }

bool NullAudio::Playing(Voice voice) {
  VoiceState& v = voices_[std::size_t(voice)];
  // A sound's end is noticed only here, when asked; a looped one plays until Stop or Close.
  if (v.playing && !v.looped && clock_.TickCount() - v.start >= v.length) v.playing = false;
  return v.playing;
}
