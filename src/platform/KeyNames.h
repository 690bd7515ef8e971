#pragma once
#include <string>

// The names scripts, recordings and the settings give keys, and the
// characters keys type.

// The virtual-key code of a key name (A-Z, 0-9, Space, Enter, Esc, Up, Down,
// Left, Right, F1-F12, Num0-Num9); 0 for an unknown name.
int KeyCodeOf(const std::string& name);
// The key that types a character, for "type" lines; 0 if none.
int KeyCodeOfCharacter(char c);
// The character a press of the key types with those modifiers; 0 for none,
// as for the numeric pad's digits (IsNumericPadDigit).
char CharacterOfKey(int virtualKey, unsigned shift);
// The script's name of a virtual key; empty when a script cannot name it.
std::string KeyNameOf(int virtualKey);
