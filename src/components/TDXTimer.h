#pragma once
#include <cstdint>
#include <functional>

// The frame timer: fires on every idle pass of the message loop while it is
// enabled and, with ActiveOnly, while the application has the focus. It
// measures its own frame rate once a second or so.
class TDXTimer {
 public:
  bool ActiveOnly = true;
  unsigned Interval = 0;
  std::function<void(int lagCount)> OnTimer;
  std::function<void()> OnActivate, OnDeactivate;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // The frames per second last measured; 0 until the first measurement.
  int FrameRate() const { return frameRate_; }

  bool ShouldFire(bool applicationActive) const { return enabled_ && (applicationActive || !ActiveOnly); }
  void Fire(std::uint32_t now);

 private:
  bool enabled_ = true;
  bool started_ = false;
  std::uint32_t lastFire_ = 0;
  std::uint32_t measureStart_ = 0;
  std::uint32_t framesSinceMeasure_ = 0;
  int frameRate_ = 0;
};
