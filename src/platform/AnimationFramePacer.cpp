/*
 * Takes FramePacer's deadline and waives the wait once it has come, unless the last call did.
 */
#include "platform/AnimationFramePacer.h"

std::optional<std::uint64_t> AnimationFramePacer::NextWait(std::uint64_t now) {
  const std::uint64_t due = pacer_.NextFrameAt(now);
  if (due <= now && !ranAtOnce_) {
    ranAtOnce_ = true;
    return std::nullopt;
  }
  ranAtOnce_ = false;
  return due;
}
