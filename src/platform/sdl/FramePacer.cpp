#include "platform/sdl/FramePacer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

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

void WaitForPerformanceCounter(std::uint64_t due) {
  const std::uint64_t now = SDL_GetPerformanceCounter();
  if (now >= due) return;
  // The scheduler wakes us up to a millisecond late: sleep short of the
  // deadline, then spin the rest.
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t margin = frequency / 1000;
  if (due - now > margin) {
    const auto sleep = std::chrono::nanoseconds((unsigned __int128)(due - now - margin) * 1'000'000'000 / frequency);
    std::this_thread::sleep_for(sleep);
  }
  while (SDL_GetPerformanceCounter() < due) {
  }
}
