#include "core/PlayState.h"
#include "platform/VirtualKeys.h"
#include "shell/MainForm.h"

namespace {
constexpr char kWeaponCode[] = "fumbl";

bool Is(char typed, char letter) { return typed == letter || typed == char(letter - 'a' + 'A'); }
}  // namespace

// The typed codes: KUX toggles invulnerability, FUMBL cycles the weapon.
// The tests run in a fixed order, and a letter that advances one code ends
// the handler before the other code looks at it, so the two can interleave.
void TMainForm::FormKeyPress(char key) {
  if (Is(key, 'k')) {
    Play.GodCodeStep = 1;
    return;
  }
  if (Play.GodCodeStep == 1 && Is(key, 'u')) {
    Play.GodCodeStep = 2;
    return;
  }
  if (Play.GodCodeStep == 2 && Is(key, 'x')) {
    Play.GodMode = !Play.GodMode;
    services_.PlaySound("god", false);
  }
  if (Is(key, 'f')) {
    Play.WeaponCodeStep = 1;
    return;
  }
  // "u", "m" and "b" each advance FUMBL from the step before them.
  for (std::int16_t step = 1; step <= 3; ++step)
    if (Play.WeaponCodeStep == step && Is(key, kWeaponCode[step])) {
      Play.WeaponCodeStep = std::int16_t(step + 1);
      return;
    }
  if (Play.WeaponCodeStep == 4 && Is(key, 'l')) {
    services_.PlaySound("shotgun", false);
    Play.Weapon = std::int16_t((Play.Weapon + 1) % 3);
  }
  switch (key) {
    case '0': services_.StartScene(SceneId::GameEnd); break;
    case '1': Play.Level = 1; services_.StartScene(SceneId::Level1); break;
    case '2': Play.Level = 2; services_.StartScene(SceneId::Level2); break;
    case '3': Play.Level = 3; services_.StartScene(SceneId::Level3); break;
    case '4': Play.Level = 4; services_.StartScene(SceneId::Level4); break;
    case '6': services_.StartScene(SceneId::EnteringLevel2); break;
    case '7': services_.StartScene(SceneId::EnteringLevel3); break;
    case '8': services_.StartScene(SceneId::EnteringLevel4); break;
    default: break;  // "5", "9" and every other character do nothing here
  }
  Play.WeaponCodeStep = 0;
  Play.GodCodeStep = 0;
}

void TMainForm::FormKeyDown(int key, unsigned shift) {
  // Through the menu item, so the mode the player leaves is remembered.
  if (((shift & ssAlt) && key == VK_RETURN) || key == VK_ESCAPE) OptionFullScreen->Click();
}
