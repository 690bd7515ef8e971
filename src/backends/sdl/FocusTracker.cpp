/*
 * Update notes the current focus and the moment it was lost; TakeChange, when polled, reports each
 * settled change once.
 */
#include "backends/sdl/FocusTracker.h"

void FocusTracker::Update(bool anyWindowFocused, std::uint32_t now) {
  if (focused_ && !anyWindowFocused) lostAt_ = now;
  focused_ = anyWindowFocused;
}

std::optional<bool> FocusTracker::TakeChange(std::uint32_t now) {
  if (focused_ == active_) return std::nullopt;
  if (!focused_ && now - lostAt_ < kGraceMilliseconds) return std::nullopt;
  active_ = focused_;
  return active_;
}
