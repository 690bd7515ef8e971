#pragma once
#include <cstdint>
#include <functional>

// A message-loop timer of a form: fires every Interval milliseconds while
// enabled; a late timer fires once, not once for every interval missed.
class TTimer {
 public:
  unsigned Interval = 1000;
  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled, std::uint32_t now) {
    if (enabled && !enabled_) due_ = now + Interval;
    enabled_ = enabled;
  }
  std::uint32_t Due() const { return due_; }
  bool IsDue(std::uint32_t now) const { return enabled_ && std::int32_t(now - due_) >= 0; }
  void Fire(std::uint32_t now) {
    due_ = now + Interval;
    if (OnTimer) OnTimer();
  }

 private:
  bool enabled_ = false;
  std::uint32_t due_ = 0;
};
