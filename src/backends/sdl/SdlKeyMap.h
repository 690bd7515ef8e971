#pragma once
#include <SDL_scancode.h>
#include <SDL_stdinc.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/VirtualKeys.h"

// SDL's keys as the Windows virtual-key codes that the key table and the key
// handlers use. Keys are found by their place on the keyboard (scancodes),
// letters by the layout, as Windows names them: on an AZERTY keyboard the key
// that types "z" is VK 'Z'. The numeric pad always gives VK_NUMPAD0-9, also
// with NumLock off, so it steers either way.
class SdlKeyMap {
 public:
  SdlKeyMap();
  // Reads the keyboard layout again (SDL_KEYMAPCHANGED).
  void Rebuild();
  int VirtualKey(SDL_Scancode scancode) const;
  // Every key that gives the virtual-key code.
  std::span<const SDL_Scancode> Scancodes(int virtualKey) const;

 private:
  std::array<std::uint8_t, SDL_NUM_SCANCODES> virtualKeys_{};
  std::array<std::vector<SDL_Scancode>, 256> scancodes_;
};

// The Shift, Alt and Ctrl bits of the game's key events.
unsigned ShiftStateOf(Uint16 modifiers);
