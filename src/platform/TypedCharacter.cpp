#include "platform/TypedCharacter.h"

#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"

namespace {

KeyTyping Own(char character) { return {KeyTyping::Source::Key, character}; }

}  // namespace

KeyTyping TypingOfKey(int virtualKey, unsigned shift) {
  const bool ctrl = shift & ssCtrl;
  const bool alt = shift & ssAlt;
  // The numeric pad's digits steer. With NumLock on, Windows had them type
  // their digit as well, and the original then took "6" for its scene jump
  // while the player steered right; here they type nothing, so only the
  // digits of the main row jump.
  if (IsNumericPadDigit(virtualKey)) return {};
  // Alt alone makes a system key, which types nothing.
  if (alt && !ctrl) return {};
  const bool altGr = ctrl && alt;
  switch (virtualKey) {
    case VK_BACK:
      if (altGr) return {};
      return Own(ctrl ? '\x7F' : '\b');
    case VK_RETURN:
      if (altGr) return {};
      return Own(ctrl ? '\n' : '\r');
    case VK_TAB:
      if (ctrl) return {};
      return Own('\t');
    case VK_SPACE:
      if (altGr) return {};
      return Own(' ');
    case VK_ESCAPE:
      // Ctrl+Esc is the system's.
      if (ctrl) return {};
      return Own('\x1B');
    default:
      break;
  }
  // Ctrl types the control character of a letter, with Shift as without,
  // and nothing with any other key (the control characters of Windows'
  // punctuation keys are left out: their places differ between layouts).
  if (ctrl && !altGr) {
    if (virtualKey >= 'A' && virtualKey <= 'Z') return Own(char(virtualKey - 'A' + 1));
    return {};
  }
  return {KeyTyping::Source::Layout};
}

std::optional<char> TypedCharacter(int virtualKey, unsigned shift, char layoutCharacter) {
  const KeyTyping typing = TypingOfKey(virtualKey, shift);
  switch (typing.source) {
    case KeyTyping::Source::Key:
      return typing.character;
    case KeyTyping::Source::Layout:
      if (layoutCharacter) return layoutCharacter;
      return std::nullopt;
    case KeyTyping::Source::Nothing:
      return std::nullopt;
  }
  return std::nullopt;
}
