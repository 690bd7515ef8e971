#pragma once
#include <array>
#include <string>
#include <string_view>

#include "components/StdCtrls.h"
#include "components/TDXInput.h"

// The keys that steer and fire: input states 0 to 4 of the key table, three
// key slots each, and the pad button that fires. Today's are the key table's
// own; a player may choose others in the options dialog, stored below
// [Software\Vostrak\Rezavaviz\Controls] as the script spells key names,
// "Fire"="X Space", and the pad button as "FireButton"=dword:N, counted
// from 1. The typed codes and the F-keys keep working as they always did.
inline constexpr int kActionCount = 5;
inline constexpr std::array<const char*, kActionCount> kActionNames{"Up", "Down", "Left", "Right", "Fire"};
inline constexpr const char* kFireButtonName = "FireButton";
inline constexpr int kPadButtonCount = 32;

using ActionKeys = KeyField::Keys;  // virtual-key codes, 0 for an empty slot

struct ControlKeys {
  std::array<ActionKeys, kActionCount> keys{};  // by input state
  int fireButton = 0;                           // from 0: the pad's first button fires

  static ControlKeys Today();
  bool operator==(const ControlKeys&) const = default;
};

// A stored value such as "Z Space": one to three key names, separated by
// spaces. Raises std::invalid_argument saying what is wrong: a name that is
// no key, a key that WhyNotAssignable refuses, no key at all or more than three.
ActionKeys ParseActionKeys(std::string_view text);
// Why a key may not steer or fire, empty when it may. A key keeps the
// meaning it has of its own rather than gaining another: Esc and F1 to F12
// serve the menus and the display, and the main row's digits that jump to a
// scene (0 to 4, 6 to 8) go on jumping. A key that the settings and scripts
// cannot name cannot be stored. Stored, the keys are their KeyNames.
std::string WhyNotAssignable(int virtualKey);

// Puts the controls into the input component.
void ApplyControls(const ControlKeys& controls, TDXInput& input);
