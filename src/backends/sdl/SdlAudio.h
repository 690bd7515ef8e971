#pragma once
#include <vector>

#include "platform/AudioOut.h"

struct Mix_Chunk;

// The sound device through SDL2_mixer: one mixer channel per voice, added as
// the game asks for voices.
class SdlAudio : public AudioOut {
 public:
  ~SdlAudio() override;
  void Open() override;
  void Close() override;
  SoundHandle Prepare(std::span<const std::uint8_t> wavFile) override;
  Voice NewVoice() override;
  void Play(Voice voice, SoundHandle sound, bool loop) override;
  void Stop(Voice voice) override;
  bool Playing(Voice voice) override;

 private:
  bool open_ = false;
  int voices_ = 0;
  std::vector<Mix_Chunk*> sounds_;
};
