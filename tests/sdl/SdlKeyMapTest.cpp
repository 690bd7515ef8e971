/*
 * Checks the translation between SDL scancodes and Windows virtual-key codes in both directions,
 * and that of SDL's modifier bits into the game's shift flags. Two tables drive it: a row for a
 * key press goes through VirtualKey and ShiftStateOf, and a row for a virtual-key code goes
 * through Scancodes and compares the whole set found. Both suites share one key map, built on
 * first use once SDL runs under its dummy video driver.
 */
#include "backends/sdl/SdlKeyMap.h"

#include <SDL_keyboard.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "backends/sdl/SdlSession.h"
#include "fixtures/CaseName.h"
#include "fixtures/ScopedVariable.h"
#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"

namespace {

// Letters are read through SDL's keyboard layout, which exists once video
// runs; the dummy driver has the US layout and needs no display.
const SdlKeyMap& Keys() {
  // The order of these three statics matters: the driver must be named before the session starts
  // SDL, and the map comes last because it needs the running layout. They are destroyed in
  // reverse, so the session ends while the variable is still in place.
  static ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
  static SdlSession session;
  static SdlKeyMap keys;
  return keys;
}

// One press and what it must become. A virtualKey of 0 means that the scancode has no Windows key;
// shift is the flags expected from modifiers alone.
struct KeyCase {
  const char* name;
  SDL_Scancode scancode;
  Uint16 modifiers;
  int virtualKey;
  unsigned shift;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// a failure then shows the row's name instead of raw bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// Caps Lock and NumLock must give no shift flag, while the left and right keys of a modifier give
// the same one. F13 to F24 run on from VK_F12 (F24 is VK_F12 + 12), although SDL's scancodes for
// them do not follow F12 directly. The last row is one past SDL's valid scancodes and must give 0,
// not a read beyond the table.
const KeyCase kKeys[] = {
    {"A", SDL_SCANCODE_A, KMOD_NONE, 'A', 0},
    {"Q", SDL_SCANCODE_Q, KMOD_NONE, 'Q', 0},
    {"Z", SDL_SCANCODE_Z, KMOD_NONE, 'Z', 0},
    {"shift K", SDL_SCANCODE_K, KMOD_LSHIFT, 'K', ssShift},
    {"caps lock X", SDL_SCANCODE_X, KMOD_CAPS, 'X', 0},
    {"digit 0", SDL_SCANCODE_0, KMOD_NONE, '0', 0},
    {"digit 1", SDL_SCANCODE_1, KMOD_NONE, '1', 0},
    {"digit 7", SDL_SCANCODE_7, KMOD_NONE, '7', 0},
    {"digit 9", SDL_SCANCODE_9, KMOD_NONE, '9', 0},
    {"up", SDL_SCANCODE_UP, KMOD_NONE, VK_UP, 0},
    {"down", SDL_SCANCODE_DOWN, KMOD_NONE, VK_DOWN, 0},
    {"left", SDL_SCANCODE_LEFT, KMOD_NONE, VK_LEFT, 0},
    {"right", SDL_SCANCODE_RIGHT, KMOD_NONE, VK_RIGHT, 0},
    // The pad steers with NumLock on or off: the same code either way.
    {"pad 0 num lock", SDL_SCANCODE_KP_0, KMOD_NUM, VK_NUMPAD0, 0},
    {"pad 0", SDL_SCANCODE_KP_0, KMOD_NONE, VK_NUMPAD0, 0},
    {"pad 2 num lock", SDL_SCANCODE_KP_2, KMOD_NUM, VK_NUMPAD0 + 2, 0},
    {"pad 2", SDL_SCANCODE_KP_2, KMOD_NONE, VK_NUMPAD0 + 2, 0},
    {"pad 4 num lock", SDL_SCANCODE_KP_4, KMOD_NUM, VK_NUMPAD0 + 4, 0},
    {"pad 4", SDL_SCANCODE_KP_4, KMOD_NONE, VK_NUMPAD0 + 4, 0},
    {"pad 6 num lock", SDL_SCANCODE_KP_6, KMOD_NUM, VK_NUMPAD0 + 6, 0},
    {"pad 6", SDL_SCANCODE_KP_6, KMOD_NONE, VK_NUMPAD0 + 6, 0},
    {"pad 8 num lock", SDL_SCANCODE_KP_8, KMOD_NUM, VK_NUMPAD0 + 8, 0},
    {"pad 8", SDL_SCANCODE_KP_8, KMOD_NONE, VK_NUMPAD0 + 8, 0},
    {"pad 9 num lock", SDL_SCANCODE_KP_9, KMOD_NUM, VK_NUMPAD0 + 9, 0},
    {"pad 9", SDL_SCANCODE_KP_9, KMOD_NONE, VK_NUMPAD0 + 9, 0},
    {"pad enter", SDL_SCANCODE_KP_ENTER, KMOD_NUM, VK_RETURN, 0},
    {"F1", SDL_SCANCODE_F1, KMOD_NONE, VK_F1, 0},
    {"F2", SDL_SCANCODE_F2, KMOD_NONE, VK_F2, 0},
    {"F3", SDL_SCANCODE_F3, KMOD_NONE, VK_F3, 0},
    {"alt F4", SDL_SCANCODE_F4, KMOD_LALT, VK_F4, ssAlt},
    {"F12", SDL_SCANCODE_F12, KMOD_NONE, VK_F12, 0},
    {"F13", SDL_SCANCODE_F13, KMOD_NONE, VK_F12 + 1, 0},
    {"F24", SDL_SCANCODE_F24, KMOD_NONE, VK_F12 + 12, 0},
    {"enter", SDL_SCANCODE_RETURN, KMOD_NONE, VK_RETURN, 0},
    {"alt enter", SDL_SCANCODE_RETURN, KMOD_RALT, VK_RETURN, ssAlt},
    {"escape", SDL_SCANCODE_ESCAPE, KMOD_NONE, VK_ESCAPE, 0},
    {"space", SDL_SCANCODE_SPACE, KMOD_NONE, VK_SPACE, 0},
    {"ctrl shift space", SDL_SCANCODE_SPACE, KMOD_RCTRL | KMOD_RSHIFT, VK_SPACE, ssCtrl | ssShift},
    {"left shift", SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, VK_SHIFT, ssShift},
    {"right alt", SDL_SCANCODE_RALT, KMOD_RALT, VK_MENU, ssAlt},
    {"unknown", SDL_SCANCODE_UNKNOWN, KMOD_NONE, 0, 0},
    {"out of range", SDL_Scancode(SDL_NUM_SCANCODES), KMOD_NONE, 0, 0},
};

class SdlKeyMapTest : public testing::TestWithParam<KeyCase> {};

TEST_P(SdlKeyMapTest, GivesTheWindowsKeyAndShiftState) {
  // VirtualKey gets the scancode alone, so a row's modifiers can affect only the second check.
  EXPECT_EQ(Keys().VirtualKey(GetParam().scancode), GetParam().virtualKey);
  EXPECT_EQ(ShiftStateOf(GetParam().modifiers), GetParam().shift);
}

INSTANTIATE_TEST_SUITE_P(Keys, SdlKeyMapTest, testing::ValuesIn(kKeys), CaseName{});

// The scancodes must be listed in ascending order, because the test sorts what it finds before
// comparing: Return comes before the pad's Enter, left Shift before right Shift.
struct ScancodesCase {
  const char* name;
  int virtualKey;
  std::vector<SDL_Scancode> scancodes;
};

void PrintTo(const ScancodesCase& c, std::ostream* out) { *out << c.name; }

// Code 0 stands for no key, so it must find nothing even though unmapped scancodes translate to 0.
// 256 is the first value beyond the one-byte codes and must come back empty too.
const ScancodesCase kScancodes[] = {
    {"letter", 'A', {SDL_SCANCODE_A}},
    {"digit", '1', {SDL_SCANCODE_1}},
    {"enter on both places", VK_RETURN, {SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER}},
    {"either shift", VK_SHIFT, {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT}},
    {"pad 8", VK_NUMPAD0 + 8, {SDL_SCANCODE_KP_8}},
    {"up", VK_UP, {SDL_SCANCODE_UP}},
    {"none", 0, {}},
    {"beyond the codes", 256, {}},
};

class SdlKeyMapScancodesTest : public testing::TestWithParam<ScancodesCase> {};

TEST_P(SdlKeyMapScancodesTest, FindsEveryKeyOfTheCode) {
  const auto found = Keys().Scancodes(GetParam().virtualKey);
  // Sorted in a copy, so the order in which the map lists its keys does not matter, but a missing,
  // extra or repeated key still fails.
  std::vector<SDL_Scancode> sorted(found.begin(), found.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, GetParam().scancodes);
}

INSTANTIATE_TEST_SUITE_P(Codes, SdlKeyMapScancodesTest, testing::ValuesIn(kScancodes), CaseName{});

}  // namespace
