#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "components/TDXSound.h"
#include "platform/AudioOut.h"
#include "platform/Clock.h"

// One named sound with the voices it has played on. A one-shot sound reuses
// an idle voice or adds one, without limit; a looped sound keeps one voice
// and restarts it.
class TWaveCollectionItem {
 public:
  std::string Name;
  std::span<const std::uint8_t> Wave;  // a whole RIFF WAVE file
  bool Looped = false;
  int MaxPlayingCount = 0;  // 0: no limit

  // Plays from the start; with wait (one-shot only) returns when the voice
  // has finished, looking every 10 ms.
  void Play(TDXSound& sound, Clock& clock, bool wait);
  // Stops every voice, whether or not the output is on.
  void Stop(TDXSound& sound);
  int VoiceCount() const { return int(voices_.size()); }

 private:
  void Forget(TDXSound& sound);
  AudioOut::SoundHandle handle_ = -1;
  std::vector<AudioOut::Voice> voices_;
  unsigned generation_ = 0;
};

class TDXWaveList {
 public:
  explicit TDXWaveList(TDXSound& sound) : DXSound(sound) {}
  TDXSound& DXSound;
  std::vector<TWaveCollectionItem> Items;

  // Lookup ignoring letter case; raises "Wave '%s' not found".
  TWaveCollectionItem& Find(std::string_view name);
};
