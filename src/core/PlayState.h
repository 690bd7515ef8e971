#pragma once
#include <cstdint>

#include "core/SceneId.h"

// The state of play that the rules share: what the frame loop, the scenes,
// the sprites and the bosses read and change, zero at program start and kept
// across scenes for the whole run. One value, so that whatever records or
// checks a game (the trace, the replay digest) takes it whole.
struct PlayState {
  SceneId Scene = SceneId::None;      // the scene whose routines run
  SceneId NextScene = SceneId::None;  // asked for during a frame, started at its end
  std::int32_t SpawnIndex = 0;  // the next row of the level's spawn table
  std::int32_t LevelFrame = 0;  // frames of the level scene so far
  std::int32_t Score = 0;
  std::int16_t Lives = 0;           // spare lives
  std::int16_t Weapon = 0;          // 0 machine gun, 1 burner, 2 shocker
  std::int16_t Level = 0;           // current level, 1 to 4
  bool GodMode = false;             // invulnerability, toggled by KUX
  std::int16_t GodCodeStep = 0;     // letters of KUX typed so far, 0 to 2
  std::int16_t WeaponCodeStep = 0;  // letters of FUMBL typed so far, 0 to 4
  std::uint32_t Seed = 0;           // the state of Random
};

// The program's one play state.
extern PlayState Play;
