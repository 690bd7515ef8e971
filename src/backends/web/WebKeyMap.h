#pragma once
#include <optional>
#include <string_view>

// A page's key, by its physical code (KeyboardEvent.code: "KeyA", "Digit1",
// "ArrowLeft", "Numpad4"), as the Windows virtual-key code the key table and
// the key handlers use; 0 for a key the game cannot know. Places, not the
// layout, decide, as the desktop build's scancodes do: the numeric pad
// always gives VK_NUMPAD0-9, so it steers with NumLock on or off.
int VirtualKeyOfCode(std::string_view code);

// What a key press on the page types, by the one rule (TypedCharacter):
// key is the press's KeyboardEvent.key, the character the layout gives it,
// or a name ("Tab", "ArrowUp") for a key whose layout gives none.
std::optional<char> TypedOnPage(int virtualKey, std::string_view key, unsigned shift);
