#pragma once
#include <optional>

// Which character a key press types. Every backend and the script reader
// ask here, so the game, a recording of it and its replay see the same
// characters. The rule is the one of the original's window, the WM_CHAR
// messages Windows sent it.
//
// A key types a character of its own whatever the keyboard layout (Enter,
// Tab, Ctrl+letter), or the character its layout gives it at the level Shift
// and AltGr select, or nothing.
struct KeyTyping {
  enum class Source { Nothing, Key, Layout };
  Source source = Source::Nothing;
  char character = 0;  // Source::Key: the key's own character

  bool operator==(const KeyTyping&) const = default;
};

// shift: the modifiers held, as Windows saw them, where AltGr is Ctrl+Alt.
KeyTyping TypingOfKey(int virtualKey, unsigned shift);

// The character a press types, when layoutCharacter is what the keyboard
// layout gives the key (a byte of code page 1254; 0 when it gives none).
std::optional<char> TypedCharacter(int virtualKey, unsigned shift, char layoutCharacter);
