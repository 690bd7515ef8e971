#pragma once

// The Windows virtual-key codes the game and its key table use. Letters and
// digits are their upper-case ASCII codes.
enum VirtualKey : int {
  VK_BACK = 8,
  VK_TAB = 9,
  VK_RETURN = 13,
  VK_SHIFT = 16,
  VK_CONTROL = 17,
  VK_MENU = 18,  // Alt
  VK_PAUSE = 19,
  VK_ESCAPE = 27,
  VK_SPACE = 32,
  VK_LEFT = 37,
  VK_UP = 38,
  VK_RIGHT = 39,
  VK_DOWN = 40,
  VK_NUMPAD0 = 96,
  VK_F1 = 112,
  VK_F2 = 113,
  VK_F3 = 114,
  VK_F4 = 115,
  VK_F12 = 123,
};

// The digit keys of the numeric pad steer. With NumLock on, Windows had
// them type their digit as well, and the original then took "6" for its
// scene jump while the player steered right; here they type nothing, so
// only the digits of the main row jump.
inline bool IsNumericPadDigit(int virtualKey) { return virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9; }
