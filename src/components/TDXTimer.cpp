#include "components/TDXTimer.h"

#include <cmath>

void TDXTimer::Fire(std::uint32_t now) {
  // The first frame starts the first measurement; frames after it count.
  if (!started_) {
    started_ = true;
    lastFire_ = measureStart_ = now;
  } else {
    ++framesSinceMeasure_;
  }
  const std::uint32_t sinceMeasure = now - measureStart_;
  if (sinceMeasure >= 1000) {
    // The nearest whole number, halves to even, as the default rounding mode does.
    frameRate_ = int(std::nearbyint(double(framesSinceMeasure_) * 1000.0 / double(sinceMeasure)));
    framesSinceMeasure_ = 0;
    measureStart_ = now;
  }
  const int lag = int(now - lastFire_);
  lastFire_ = now;
  if (OnTimer) OnTimer(lag);
}
