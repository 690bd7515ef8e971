#pragma once
#include "platform/Clock.h"

// The real clock: SDL's millisecond ticks, which wrap like the system tick
// count after 49.7 days.
class SdlClock : public Clock {
 public:
  std::uint32_t TickCount() override;
  void Sleep(std::uint32_t milliseconds) override;
};
