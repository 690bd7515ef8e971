/*
 * Translates the page's key names into virtual-key codes and typed characters. VirtualKeyOfCode
 * tries the regular families first, letters, digits, numeric pad and function keys, by arithmetic,
 * then searches the table for the rest. TypedOnPage reduces the page's key text to at most one
 * code page 1254 character and leaves the decision to TypedCharacter.
 */
#include "backends/web/WebKeyMap.h"

#include "platform/TypedCharacter.h"
#include "platform/VirtualKeys.h"
#include "text/CodePage1254.h"
#include "text/Utf8Decode.h"

namespace {

struct NamedKey {
  std::string_view code;
  int virtualKey;
};

// Punctuation keys take the code of their place on a US keyboard, as
// Windows gives the OEM keys of most layouts.
constexpr NamedKey kNamedKeys[] = {
    {"Backspace", VK_BACK},          {"Tab", VK_TAB},
    {"Enter", VK_RETURN},            {"NumpadEnter", VK_RETURN},
    {"ShiftLeft", VK_SHIFT},         {"ShiftRight", VK_SHIFT},
    {"ControlLeft", VK_CONTROL},     {"ControlRight", VK_CONTROL},
    {"AltLeft", VK_MENU},            {"AltRight", VK_MENU},
    {"Pause", VK_PAUSE},             {"CapsLock", VK_CAPITAL},
    {"Escape", VK_ESCAPE},           {"Space", VK_SPACE},
    {"PageUp", VK_PRIOR},            {"PageDown", VK_NEXT},
    {"End", VK_END},                 {"Home", VK_HOME},
    {"ArrowLeft", VK_LEFT},          {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT},        {"ArrowDown", VK_DOWN},
    {"PrintScreen", VK_SNAPSHOT},    {"Insert", VK_INSERT},
    {"Delete", VK_DELETE},           {"MetaLeft", VK_LWIN},
    {"MetaRight", VK_RWIN},          {"ContextMenu", VK_APPS},
    {"NumpadMultiply", VK_MULTIPLY}, {"NumpadAdd", VK_ADD},
    {"NumpadSubtract", VK_SUBTRACT}, {"NumpadDecimal", VK_DECIMAL},
    {"NumpadDivide", VK_DIVIDE},     {"NumLock", VK_NUMLOCK},
    {"ScrollLock", VK_SCROLL},       {"Semicolon", VK_OEM_1},
    {"Equal", VK_OEM_PLUS},          {"Comma", VK_OEM_COMMA},
    {"Minus", VK_OEM_MINUS},         {"Period", VK_OEM_PERIOD},
    {"Slash", VK_OEM_2},             {"Backquote", VK_OEM_3},
    {"BracketLeft", VK_OEM_4},       {"Backslash", VK_OEM_5},
    {"BracketRight", VK_OEM_6},      {"Quote", VK_OEM_7},
    {"IntlBackslash", VK_OEM_102},
};

// The number after a prefix ("F12" gives 12), or -1.
int NumberAfter(std::string_view code, std::string_view prefix) {
  // The prefix alone, such as "F", has no number and gives -1.
  if (code.size() <= prefix.size() || code.substr(0, prefix.size()) != prefix) return -1;
  int number = 0;
  for (char c : code.substr(prefix.size())) {
    // The limit is tested before another digit is added, so the number never passes 999 and cannot
    // overflow, however long the code is.
    if (c < '0' || c > '9' || number > 99) return -1;
    number = number * 10 + (c - '0');
  }
  return number;
}

}  // namespace

int VirtualKeyOfCode(std::string_view code) {
  // Letters and digits are their own virtual-key codes, in capitals: "KeyA" gives 'A'. The exact
  // length keeps longer names out.
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return code[3];
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') return code[5];
  // "Numpad4" gives VK_NUMPAD0 + 4. "NumpadAdd" has no number after the prefix, gets -1 and goes
  // on to the table.
  if (const int digit = NumberAfter(code, "Numpad"); digit >= 0 && digit <= 9) return VK_NUMPAD0 + digit;
  if (const int function = NumberAfter(code, "F"); function >= 1 && function <= 24) return VK_F1 + function - 1;
  for (const NamedKey& key : kNamedKeys)
    if (key.code == code) return key.virtualKey;
  return 0;
}

std::optional<char> TypedOnPage(int virtualKey, std::string_view key, unsigned shift) {
  std::size_t at = 0;
  const char32_t codePoint = key.empty() ? 0 : NextCodePoint(key, at);
  // Only a key of exactly one code point counts as a character. "Tab" leaves at on 1 of 3 bytes
  // and gives none, while a two-byte letter ends at 2 of 2. A character outside the code page also
  // gives none, passed on as 0.
  const std::optional<char> layoutCharacter = at == key.size() ? Cp1254Byte(codePoint) : std::nullopt;
  return TypedCharacter(virtualKey, shift, layoutCharacter.value_or(0));
}
