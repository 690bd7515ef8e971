/*
 * Drops the digit that a numeric pad press types, by remembering the last key pressed.
 */
#include "backends/sdl/PadDigitText.h"

#include "platform/VirtualKeys.h"

void PadDigitText::KeyDown(int virtualKey) { padDigitDown_ = IsNumericPadDigit(virtualKey); }

bool PadDigitText::Keeps(std::string_view text) {
  const bool padDigit = padDigitDown_ && text.size() == 1 && text[0] >= '0' && text[0] <= '9';
  padDigitDown_ = false;
  return !padDigit;
}
