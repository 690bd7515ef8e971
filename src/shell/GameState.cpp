/*
 * Defines the game's shared globals, each starting at zero or false.
 */
#include "shell/GameState.h"

bool GodMode = false;
std::int16_t GodCodeStep = 0;
std::int16_t WeaponCodeStep = 0;
std::int32_t CreditsX = 0;
std::int16_t Lives = 0;
std::int16_t Weapon = 0;
std::int16_t Level = 0;
