#pragma once
#include <string>

// The names scripts, recordings and the settings give keys, and the
// keyboard scripts type on.

// The virtual-key code of a key name (A-Z, 0-9, Space, Enter, Esc, Tab,
// Backspace, Up, Down, Left, Right, F1-F12, Num0-Num9); 0 for an unknown name.
int KeyCodeOf(const std::string& name);
// The key that types a character, for "type" lines; 0 if none.
int KeyCodeOfCharacter(char c);
// The character the keyboard a script types on, a US one, gives a key at
// the level Shift and AltGr select; 0 for none. Whether a press types it is
// TypedCharacter's to say.
char UsLayoutCharacter(int virtualKey, unsigned shift);
// The script's name of a virtual key; empty when a script cannot name it.
std::string KeyNameOf(int virtualKey);
