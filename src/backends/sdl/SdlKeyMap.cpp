/*
 * Builds two tables that are each other's inverse: virtualKeys_ from scancode to virtual-key code,
 * and scancodes_ from a code back to the keys that give it. Rebuild fills both in one pass over
 * SDL's scancodes, asking LetterVirtualKey first and FixedVirtualKey only where that finds no
 * letter. Lookups then just index the tables, so a change of layout shows only after another
 * Rebuild. In both directions code 0 stands for no key.
 */
#include "backends/sdl/SdlKeyMap.h"

#include <SDL_keyboard.h>

#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"

namespace {

struct FixedKey {
  SDL_Scancode scancode;
  int virtualKey;
};

// Keys whose code does not depend on the layout. Punctuation keys take the
// code of their place on a US keyboard, as Windows gives the OEM keys of
// most layouts.
constexpr FixedKey kFixedKeys[] = {
    {SDL_SCANCODE_BACKSPACE, VK_BACK},   {SDL_SCANCODE_TAB, VK_TAB},
    {SDL_SCANCODE_RETURN, VK_RETURN},    {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},     {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},    {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LALT, VK_MENU},        {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_PAUSE, VK_PAUSE},      {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},    {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},     {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END},          {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_LEFT, VK_LEFT},        {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},      {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT}, {SDL_SCANCODE_INSERT, VK_INSERT},
    {SDL_SCANCODE_DELETE, VK_DELETE},    {SDL_SCANCODE_LGUI, VK_LWIN},
    {SDL_SCANCODE_RGUI, VK_RWIN},        {SDL_SCANCODE_APPLICATION, VK_APPS},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY}, {SDL_SCANCODE_KP_PLUS, VK_ADD},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT}, {SDL_SCANCODE_KP_PERIOD, VK_DECIMAL},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE}, {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},  {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA},  {SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD}, {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},      {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},  {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7}, {SDL_SCANCODE_NONUSBACKSLASH, VK_OEM_102},
};

// Runs of keys are computed by their distance from the first: numeric pad 7 is 6 past pad 1,
// giving VK_NUMPAD0 + 1 + 6, which is VK_NUMPAD7. What is left is searched for in kFixedKeys.
int FixedVirtualKey(SDL_Scancode scancode) {
  // SDL numbers the digit row 1 to 9 then 0, the numeric pad likewise.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return VK_NUMPAD0 + 1 + (scancode - SDL_SCANCODE_KP_1);
  if (scancode == SDL_SCANCODE_KP_0) return VK_NUMPAD0;
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) return VK_F1 + (scancode - SDL_SCANCODE_F1);
  // SDL's F13 does not follow directly on F12, while the Windows codes run on, so this range
  // starts again at VK_F1 + 12.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24) return VK_F1 + 12 + (scancode - SDL_SCANCODE_F13);
  for (const FixedKey& key : kFixedKeys)
    if (key.scancode == scancode) return key.virtualKey;
  return 0;
}

int LetterVirtualKey(SDL_Scancode scancode) {
  const SDL_Keycode typed = SDL_GetKeyFromScancode(scancode);
  // SDL gives letter keys as lower case, Windows names them by the capital: "z" is 25 past "a",
  // and 'A' + 25 is 'Z'.
  if (typed >= 'a' && typed <= 'z') return int('A' + (typed - 'a'));
  // A national letter (Turkish "ı" on the I key) keeps the letter of its place.
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return int('A' + (scancode - SDL_SCANCODE_A));
  return 0;
}

}  // namespace

SdlKeyMap::SdlKeyMap() { Rebuild(); }

void SdlKeyMap::Rebuild() {
  // Without this a second Rebuild would list the keys twice and keep those of the old layout.
  for (auto& keys : scancodes_) keys.clear();
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    const auto scancode = SDL_Scancode(code);
    const int letter = LetterVirtualKey(scancode);
    // The letter goes first because a layout may put one on a punctuation key: the US semicolon's
    // place types "m" on a French AZERTY keyboard and must give 'M', not VK_OEM_1.
    const int virtualKey = letter ? letter : FixedVirtualKey(scancode);
    virtualKeys_[std::size_t(code)] = std::uint8_t(virtualKey);
    // Several keys may share a code, as Return and the numeric pad's Enter share VK_RETURN; they
    // are listed in scancode order.
    if (virtualKey) scancodes_[std::size_t(virtualKey)].push_back(scancode);
  }
}

int SdlKeyMap::VirtualKey(SDL_Scancode scancode) const {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) return 0;
  return virtualKeys_[std::size_t(scancode)];
}

std::span<const SDL_Scancode> SdlKeyMap::Scancodes(int virtualKey) const {
  // The span looks into the table's own vector, so it must not be kept across a Rebuild.
  if (virtualKey <= 0 || virtualKey >= int(scancodes_.size())) return {};
  return scancodes_[std::size_t(virtualKey)];
}

unsigned ShiftStateOf(Uint16 modifiers) {
  unsigned shift = 0;
  // KMOD_SHIFT, KMOD_ALT and KMOD_CTRL cover the left and right keys alike; Caps Lock and Num Lock
  // are left out.
  if (modifiers & KMOD_SHIFT) shift |= ssShift;
  if (modifiers & KMOD_ALT) shift |= ssAlt;
  if (modifiers & KMOD_CTRL) shift |= ssCtrl;
  return shift;
}
