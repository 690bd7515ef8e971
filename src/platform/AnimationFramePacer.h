#pragma once
#include <cstdint>
#include <optional>

#include "platform/FramePacer.h"

// Paces the game's frames on a page's animation frames, which come at the
// display's rate: 60, 75, 144 a second, or fewer (a 50 Hz screen, a busy
// browser). Waiting for an animation frame before every game frame would
// run the game at the display's rate below 60; so a frame already due when
// asked for runs at once, without waiting. Never twice in a row: the page
// still gets its turn (its drawing, its keys) at least every other frame.
class AnimationFramePacer {
 public:
  // counterFrequency: counter ticks per second.
  AnimationFramePacer(int framesPerSecond, std::uint64_t counterFrequency)
      : pacer_(framesPerSecond, counterFrequency) {}
  // Given the counter reading now: the reading before which the next
  // animation frame does not start the game's frame, or nothing when the
  // frame runs at once.
  std::optional<std::uint64_t> NextWait(std::uint64_t now);

 private:
  FramePacer pacer_;
  bool ranAtOnce_ = false;  // the last frame did not wait
};
