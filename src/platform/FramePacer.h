#pragma once
#include <cstdint>

// Paces frames at a fixed rate in place of the original's wait for the
// vertical blank: on 120-240 Hz monitors that wait would run the game two to
// four times too fast, so we keep our own 60 Hz (or --fps) beat instead.
// Deadlines are kept as frame numbers since an anchor, so the average rate is
// exact and rounding never accumulates; a pacer that falls far behind picks
// a new anchor instead of rushing the missed frames out. It only reckons on
// counter readings it is given, so the beat can be checked without waiting.
class FramePacer {
 public:
  // counterFrequency: counter ticks per second.
  FramePacer(int framesPerSecond, std::uint64_t counterFrequency);
  // The counter reading at which the next frame is due, given the reading
  // now; now itself when the frame may start at once.
  std::uint64_t NextFrameAt(std::uint64_t now);

 private:
  std::uint64_t Deadline(std::uint64_t frame) const;
  std::uint64_t Restart(std::uint64_t now);

  std::uint64_t frequency_;
  std::uint64_t framesPerSecond_;
  std::uint64_t anchor_ = 0;
  std::uint64_t frame_ = 0;
  bool started_ = false;
};

inline constexpr std::uint64_t kNanosecondsPerSecond = 1'000'000'000;

// The system's monotonic clock, which the pacer's sleeps are measured on.
std::uint64_t MonotonicNanoseconds();
// Sleeps until the monotonic clock reaches the moment given, without spinning.
void SleepUntil(std::uint64_t monotonicNanoseconds);
