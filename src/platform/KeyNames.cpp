/*
 * Translates between key names, virtual-key codes and the characters of a US keyboard. Named keys
 * come from one table searched in both directions; letters, digits, function keys and keypad
 * digits are worked out from their consecutive codes. Names are case-sensitive except for single
 * letters, and a failed lookup gives 0 or an empty string.
 */
#include "platform/KeyNames.h"

#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"

namespace {

// Keys a script names by a word; letters and digits name themselves.
struct NamedKey {
  const char* name;
  int code;
};
constexpr NamedKey kNamedKeys[] = {{"Space", VK_SPACE}, {"Enter", VK_RETURN}, {"Esc", VK_ESCAPE},
                                   {"Tab", VK_TAB},     {"Backspace", VK_BACK}, {"Up", VK_UP},
                                   {"Down", VK_DOWN},   {"Left", VK_LEFT},    {"Right", VK_RIGHT}};

}  // namespace

int KeyCodeOf(const std::string& name) {
  if (name.size() == 1) {
    const char c = name[0];
    // Letter keys have the codes of the capitals, so a and A both give 65.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
  }
  for (const NamedKey& key : kNamedKeys)
    if (name == key.name) return key.code;
  if (name.size() >= 2 && name[0] == 'F') {
    const std::string digits = name.substr(1);
    // One or two characters, all digits, so stoi cannot throw: F10 gives VK_F1 + 9, while F13 ends
    // at 0.
    if (digits.size() <= 2 && digits.find_first_not_of("0123456789") == std::string::npos) {
      const int n = std::stoi(digits);
      if (n >= 1 && n <= 12) return VK_F1 + n - 1;
    }
  }
  if (name.size() == 4 && name.rfind("Num", 0) == 0 && name[3] >= '0' && name[3] <= '9') return VK_NUMPAD0 + name[3] - '0';
  return 0;
}

std::string KeyNameOf(int virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
    return std::string(1, char(virtualKey));
  for (const NamedKey& key : kNamedKeys)
    if (virtualKey == key.code) return key.name;
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return "F" + std::to_string(virtualKey - VK_F1 + 1);
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9) return "Num" + std::to_string(virtualKey - VK_NUMPAD0);
  return "";
}

char UsLayoutCharacter(int virtualKey, unsigned shift) {
  // AltGr, Ctrl+Alt, selects a level a US keyboard does not have.
  if ((shift & ssCtrl) && (shift & ssAlt)) return 0;
  const bool shifted = shift & ssShift;
  if (virtualKey >= 'A' && virtualKey <= 'Z') return char(shifted ? virtualKey : virtualKey - 'A' + 'a');
  // Indexed by the digit: shifted 0 gives the closing bracket at the front, shifted 2 gives @.
  if (virtualKey >= '0' && virtualKey <= '9') return shifted ? ")!@#$%^&*("[virtualKey - '0'] : char(virtualKey);
  if (virtualKey == VK_SPACE) return ' ';
  return 0;
}

int KeyCodeOfCharacter(char c) {
  if (c == ' ') return VK_SPACE;
  // Shift is not reported: a and A give the same key. Punctuation gives 0.
  return KeyCodeOf(std::string(1, c));
}
