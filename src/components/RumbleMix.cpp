/*
 * Combines the running effects into one rumble.
 */
#include "components/RumbleMix.h"

#include <algorithm>

RumbleStrength RumbleMix::Strongest() const {
  RumbleStrength combined;
  // Each maximum is taken separately, so the result can mix effects; with none it stays zero.
  for (const auto& [effect, rumble] : rumbling_) {
    combined.low = std::max(combined.low, rumble.low);
    combined.high = std::max(combined.high, rumble.high);
    combined.milliseconds = std::max(combined.milliseconds, rumble.milliseconds);
  }
  return combined;
}
