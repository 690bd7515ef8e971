#pragma once
#include <cstdint>

// The system tick count and sleeping, as the game sees them. The SDL
// backend reads the real clock; the headless one keeps a virtual clock that
// moves only by sleeps and vertical-blank waits.
class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds since start, wrapping at 2^32 like the system tick count.
  virtual std::uint32_t TickCount() = 0;
  virtual void Sleep(std::uint32_t milliseconds) = 0;
};
