#pragma once
#include <cstdint>
#include <optional>

// Whether the application as a whole has the focus. The focus moving between
// our own windows (loading window to game window, or away to our message box
// and back) arrives as a loss followed by a gain; the window system may hand
// them over a few milliseconds apart, so a loss counts only once no window of
// ours has regained the focus for a short grace period.
class FocusTracker {
 public:
  // After any focus change of our windows: does one of them hold it now?
  void Update(bool anyWindowFocused, std::uint32_t now);
  // true: the application became active; false: it became inactive.
  std::optional<bool> TakeChange(std::uint32_t now);

 private:
  static constexpr std::uint32_t kGraceMilliseconds = 150;
  bool active_ = true;  // the application starts active, as the game expects
  bool focused_ = true;
  std::uint32_t lostAt_ = 0;
};
