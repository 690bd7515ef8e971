#pragma once
#include <array>
#include <cstdint>

#include "scenes/EnemyClass.h"

// One enemy of a level's script: once LevelFrame has reached Frame, an enemy
// of EnemyClass enters at x 640 + XOffset, y Y. Rows are taken strictly in
// table order, so a row whose Frame is earlier than the row before it waits
// for that row.
struct SpawnRow {
  std::int32_t Frame;
  TEnemyClass EnemyClass;
  std::int32_t XOffset;
  std::int32_t Y;
};

// Each level's whole script, its boss in the last row.
extern const std::array<SpawnRow, 58> Level1Spawns;
extern const std::array<SpawnRow, 80> Level2Spawns;
extern const std::array<SpawnRow, 21> Level3Spawns;
extern const std::array<SpawnRow, 21> Level4Spawns;
