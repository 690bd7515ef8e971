#pragma once
#include "platform/AudioOut.h"

// The sound output: initialised and released by the game window's sound
// switch. While it is not initialised, nothing plays.
class TDXSound {
 public:
  explicit TDXSound(AudioOut& out) : out_(out) {}

  // Raises ComponentError when the device cannot be opened.
  void Initialize();
  void Finalize();
  bool Initialized() const { return initialized_; }
  AudioOut& Output() { return out_; }
  // Bumped at every release, so wave items know their voices are gone.
  unsigned Generation() const { return generation_; }

 private:
  AudioOut& out_;
  bool initialized_ = false;
  unsigned generation_ = 0;
};
