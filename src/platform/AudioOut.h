#pragma once
#include <cstdint>
#include <span>

// The sound device, as voices: a voice plays one sound at a time, once or
// looped. Backends implement it (SDL2_mixer channels; a virtual-time null
// output for headless runs).
class AudioOut {
 public:
  using SoundHandle = int;
  using Voice = int;
  virtual ~AudioOut() = default;
  // Raises ComponentError when no output can be opened.
  virtual void Open() = 0;
  virtual void Close() = 0;  // stops and drops every voice and sound
  virtual SoundHandle Prepare(std::span<const std::uint8_t> wavFile) = 0;
  virtual Voice NewVoice() = 0;
  virtual void Play(Voice voice, SoundHandle sound, bool loop) = 0;
  virtual void Stop(Voice voice) = 0;
  virtual bool Playing(Voice voice) = 0;
};
