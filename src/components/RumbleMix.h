#pragma once
#include <map>

#include "components/ForceFeedbackEffect.h"
#include "components/RumbleStrength.h"

// The effects rumbling a pad at once: its motors run at the strongest of them.
class RumbleMix {
 public:
  void Start(const ForceFeedbackEffect& effect) { rumbling_[&effect] = RumbleFor(effect); }
  // False when the effect was not rumbling.
  bool Stop(const ForceFeedbackEffect& effect) { return rumbling_.erase(&effect) != 0; }
  void Clear() { rumbling_.clear(); }
  RumbleStrength Strongest() const;

 private:
  std::map<const ForceFeedbackEffect*, RumbleStrength> rumbling_;
};
