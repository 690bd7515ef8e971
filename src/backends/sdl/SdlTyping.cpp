/*
 * Pairs each key press with the text event after it, so that a character the press already typed
 * isn't typed again by its text.
 */
#include "backends/sdl/SdlTyping.h"

#include <SDL_keycode.h>

#include <utility>

#include "platform/UiEvent.h"

unsigned TypingShiftOf(Uint16 modifiers) {
  unsigned shift = 0;
  if (modifiers & KMOD_SHIFT) shift |= ssShift;
  if (modifiers & KMOD_CTRL) shift |= ssCtrl;
  if (modifiers & KMOD_LALT) shift |= ssAlt;
  if (modifiers & (KMOD_RALT | KMOD_MODE)) shift |= ssCtrl | ssAlt;
  return shift;
}

std::optional<char> SdlTyping::KeyDown(int virtualKey, Uint16 modifiers) {
  pressed_ = TypingOfKey(virtualKey, TypingShiftOf(modifiers));
  if (pressed_->source == KeyTyping::Source::Key) return pressed_->character;
  return std::nullopt;
}

std::string SdlTyping::Text(std::string_view text) {
  // Taking the press out lets it answer for one text only; further text passes unchanged until the
  // next KeyDown.
  const std::optional<KeyTyping> pressed = std::exchange(pressed_, std::nullopt);
  if (!pressed || text.size() != 1 || pressed->source == KeyTyping::Source::Layout) return std::string(text);
  return "";
}
