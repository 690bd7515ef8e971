#pragma once
#include <string_view>

// With NumLock on, SDL reports a digit of the numeric pad as a key press
// followed by the digit as text. The pad's digits only steer
// (IsNumericPadDigit), so the text that such a press types is dropped. The
// text follows its key press, so the last key pressed tells whose it is.
class PadDigitText {
 public:
  void KeyDown(int virtualKey);
  // Whether text that arrived now is the game's to see.
  bool Keeps(std::string_view text);

 private:
  bool padDigitDown_ = false;  // the last key pressed was a pad digit whose text has not come yet
};
