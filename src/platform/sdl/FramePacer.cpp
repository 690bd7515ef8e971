#include "platform/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

FramePacer::FramePacer(int framesPerSecond)
    : frequency_(SDL_GetPerformanceFrequency()), framesPerSecond_(std::uint64_t(std::max(1, framesPerSecond))) {}

std::uint64_t FramePacer::Deadline(std::uint64_t frame) const {
  return anchor_ + (unsigned __int128)frame * frequency_ / framesPerSecond_;
}

void FramePacer::Restart(std::uint64_t now) {
  anchor_ = now;
  frame_ = 1;
  started_ = true;
}

void FramePacer::Wait() {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (!started_) return Restart(now);
  const std::uint64_t due = Deadline(frame_);
  // A frame late is made up by the next interval; more than that (a stall,
  // a modal box, a debugger) starts a new beat.
  const std::uint64_t period = frequency_ / framesPerSecond_;
  if (now > due && now - due > period) return Restart(now);
  ++frame_;
  if (now >= due) return;

  // The scheduler wakes us up to a millisecond late: sleep short of the
  // deadline, then spin the rest.
  const std::uint64_t margin = frequency_ / 1000;
  if (due - now > margin) {
    const auto sleep = std::chrono::nanoseconds((unsigned __int128)(due - now - margin) * 1'000'000'000 / frequency_);
    std::this_thread::sleep_for(sleep);
  }
  while (SDL_GetPerformanceCounter() < due) {
  }
}
