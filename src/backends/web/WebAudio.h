#pragma once
#include "platform/AudioOut.h"

// Web Audio voices. Browsers start sound only after the player's first key
// or click; until then sounds are silent but still last as long as they
// would, so the game's waits for a sound to end hold.
class WebAudio : public AudioOut {
 public:
  void Open() override;
  void Close() override;
  SoundHandle Prepare(std::span<const std::uint8_t> wavFile) override;
  Voice NewVoice() override { return nextVoice_++; }
  void Play(Voice voice, SoundHandle sound, bool loop) override;
  void Stop(Voice voice) override;
  bool Playing(Voice voice) override;

 private:
  int nextVoice_ = 0;
};
