#pragma once
#include <SDL_stdinc.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/TypedCharacter.h"

// SDL reports a key press, then, as an event of its own, the text the
// keyboard layout gives it. What the game sees typed is the one rule's
// (TypingOfKey): a key's own character comes with its press, the layout's
// with its text, and the text of a press that types nothing (Alt+letter, a
// digit of the numeric pad with NumLock on) is dropped. The text follows its
// key press, so the last key pressed tells whose it is.
class SdlTyping {
 public:
  // A key press with SDL's modifiers: the character it types by itself.
  std::optional<char> KeyDown(int virtualKey, Uint16 modifiers);
  // What the game sees of text that arrived now (code page 1254 bytes).
  // Text that no key press waits for, or more than one character at once
  // (an input method's), is typed as it came.
  std::string Text(std::string_view text);

 private:
  std::optional<KeyTyping> pressed_;  // the last key press, while its text has not come
};

// The modifiers of a key press as Windows saw them for typing. X11 does not
// tell AltGr from a right Alt, so the right Alt counts as AltGr (Ctrl+Alt),
// as on the keyboards that have one: its layout's characters are typed.
unsigned TypingShiftOf(Uint16 modifiers);
