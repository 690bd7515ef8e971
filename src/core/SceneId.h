#pragma once
#include <cstdint>

// The game's ten scenes by the numbers the frame loop dispatches on. None
// (0) is no scene: the one before the first, and "no change asked for" in
// NextScene; any number outside 1 to 10 has no routine of any kind.
enum class SceneId : std::uint8_t {
  None = 0,
  Title = 1,
  Level1 = 2,
  GameOver = 3,
  EnteringLevel2 = 4,  // after level 1 is cleared
  Level2 = 5,
  EnteringLevel3 = 6,
  Level3 = 7,
  EnteringLevel4 = 8,  // after level 3 is cleared
  Level4 = 9,
  GameEnd = 10,
};
