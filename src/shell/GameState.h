#pragma once
#include <cstdint>

// The game state that lives outside the game window: zero at program start,
// kept across scenes for the whole run.
extern bool GodMode;                // invulnerability, toggled by KUX
extern std::int16_t GodCodeStep;    // letters of KUX typed so far, 0 to 2
extern std::int16_t WeaponCodeStep; // letters of FUMBL typed so far, 0 to 4
extern std::int32_t CreditsX;       // left edge of the title's credits line
extern std::int16_t Lives;          // spare lives
extern std::int16_t Weapon;         // 0 machine gun, 1 burner, 2 shocker
extern std::int16_t Level;          // current level, 1 to 4
