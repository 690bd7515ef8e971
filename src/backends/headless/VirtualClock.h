#pragma once
#include <cstdint>

#include "platform/Clock.h"

// Time that moves only when the program sleeps or waits for a refresh.
// Counted in 1/fps milliseconds, so refreshes of 1000/fps ms add up exactly.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(int fps) : fps_(fps) {}
  std::uint32_t TickCount() override { return std::uint32_t(units_ / std::uint64_t(fps_)); }
  void Sleep(std::uint32_t milliseconds) override { units_ += std::uint64_t(milliseconds) * std::uint64_t(fps_); }
  void AdvanceOneRefresh() { units_ += 1000; }
  // Jumps forward to the tick (never backwards).
  void AdvanceTo(std::uint32_t tick) {
    const std::uint64_t target = std::uint64_t(tick) * std::uint64_t(fps_);
    if (target > units_) units_ = target;
  }

 private:
  int fps_;
  std::uint64_t units_ = 0;
};
