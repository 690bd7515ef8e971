#pragma once
#include <cstdint>
#include <string_view>

#include "core/SceneId.h"

// Everything in which one level's boss differs from another; the rest of
// their behaviour is one and the same (Boss).
struct BossProfile {
  std::string_view image;   // two frames in one row
  std::int32_t life;        // hits it takes
  double stopX;             // it halts at the first X at or left of this line
  int shotDX;               // the muzzle, from the middle of the left edge
  int shotDY;
  std::int32_t killBonus;
  bool flashes;             // four white flashes of the screen at the kill
  SceneId nextScene;        // asked for once the explosions have burnt long enough
};
