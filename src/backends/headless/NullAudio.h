#pragma once
#include <cstdint>
#include <vector>

#include "backends/headless/VirtualClock.h"
#include "platform/AudioOut.h"

// No sound card: each voice knows how long its sound lasts in virtual time
// and counts as playing until then.
class NullAudio : public AudioOut {
 public:
  explicit NullAudio(VirtualClock& clock) : clock_(clock) {}
  void Open() override;
  void Close() override;
  SoundHandle Prepare(std::span<const std::uint8_t> wavFile) override;
  Voice NewVoice() override;
  void Play(Voice voice, SoundHandle sound, bool loop) override;
  void Stop(Voice voice) override;
  bool Playing(Voice voice) override;
  bool IsOpen() const { return open_; }

  // Playing time of a RIFF WAVE file in milliseconds (its data chunk over its byte rate).
  static std::uint32_t DurationMs(std::span<const std::uint8_t> wavFile);

 private:
  struct VoiceState {
    bool playing = false;
    bool looped = false;
    std::uint32_t start = 0;
    std::uint32_t length = 0;
  };
  VirtualClock& clock_;
  std::vector<std::uint32_t> lengths_;
  std::vector<VoiceState> voices_;
  bool open_ = false;
};
