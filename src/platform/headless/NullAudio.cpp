/*
 * Stands in for sound output by keeping time only: Prepare works out a sound's length from its
 * WAVE header, Play notes the start tick, and Playing compares the two with the clock. Handles and
 * voices are indexes into two lists that Close empties, so none may be used after it.
 */
#include "platform/headless/NullAudio.h"

#include <cstring>

#include "platform/ComponentError.h"

namespace {
std::uint32_t Le32(const std::uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24; }
}  // namespace

std::uint32_t NullAudio::DurationMs(std::span<const std::uint8_t> wav) {
  if (wav.size() < 12 || std::memcmp(wav.data(), "RIFF", 4) != 0 || std::memcmp(wav.data() + 8, "WAVE", 4) != 0)
    throw ComponentError("not a RIFF WAVE file");
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= wav.size();) {
    const std::uint32_t size = Le32(wav.data() + at + 4);
    // The byte rate lies 8 bytes into the chunk's body, after the 8-byte chunk header.
    if (std::memcmp(wav.data() + at, "fmt ", 4) == 0 && at + 20 <= wav.size()) byteRate = Le32(wav.data() + at + 16);
    if (std::memcmp(wav.data() + at, "data", 4) == 0) {
      if (byteRate == 0) throw ComponentError("WAVE data before its format");
      // The product needs 64 bits: 5,000,000 bytes times 1000 no longer fits in 32. For example,
      // 88,200 bytes at 44,100 a second give 2000 ms.
      return std::uint32_t(std::uint64_t(size) * 1000 / byteRate);
    }
    // Chunks are padded to an even length, so one of 5 bytes moves on by 14.
    at += 8 + size + (size & 1);
  }
  throw ComponentError("WAVE file without data");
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
  // A voice's end is noticed only when asked for; a looped one plays until Stop.
  if (v.playing && !v.looped && clock_.TickCount() - v.start >= v.length) v.playing = false;
  return v.playing;
}
