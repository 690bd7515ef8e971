#include "platform/FramePacer.h"

#include <time.h>

#include <algorithm>
#include <cerrno>

FramePacer::FramePacer(int framesPerSecond, std::uint64_t counterFrequency)
    : frequency_(counterFrequency), framesPerSecond_(std::uint64_t(std::max(1, framesPerSecond))) {}

std::uint64_t FramePacer::Deadline(std::uint64_t frame) const {
  return anchor_ + (unsigned __int128)frame * frequency_ / framesPerSecond_;
}

std::uint64_t FramePacer::Restart(std::uint64_t now) {
  anchor_ = now;
  frame_ = 1;
  started_ = true;
  return now;
}

std::uint64_t FramePacer::NextFrameAt(std::uint64_t now) {
  if (!started_) return Restart(now);
  const std::uint64_t due = Deadline(frame_);
  // A frame late is made up by the next interval; more than that (a stall,
  // a modal box, a debugger) starts a new beat.
  const std::uint64_t period = frequency_ / framesPerSecond_;
  if (now > due && now - due > period) return Restart(now);
  ++frame_;
  return std::max(now, due);
}

std::uint64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return std::uint64_t(now.tv_sec) * kNanosecondsPerSecond + std::uint64_t(now.tv_nsec);
}

void SleepUntil(std::uint64_t monotonicNanoseconds) {
  // An absolute deadline: a wake-up that comes late, or a signal that cuts
  // the sleep short, never pushes the frames after it.
  const timespec due{time_t(monotonicNanoseconds / kNanosecondsPerSecond), long(monotonicNanoseconds % kNanosecondsPerSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
  }
}
