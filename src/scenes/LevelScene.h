#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "scenes/Dialogue.h"
#include "scenes/Scenery.h"
#include "scenes/SpawnTables.h"

class SceneHost;

// What makes one level differ from another: nothing but data.
struct LevelData {
  std::int16_t Number;
  // Level 1 begins a game: it clears the score and lets the title's music
  // play on. The others keep the score and restart the music.
  bool StartsGame;
  std::span<const SpawnRow> Spawns;
  const DialogueSet* Dialogue;
  Scenery Layers;
};
// Levels 1 to 4, played in scenes 2, 5, 7 and 9.
extern const std::array<LevelData, 4> Levels;

// The set-up of a level's scene, also when a lost ship restarts it: level
// state, sound, then the ship and the scenery.
void StartLevel(SceneHost& game, const LevelData& level);
// One frame of a level: input and the fire button's force feedback, the
// sprites' moves, the enemies that are due, the fill, and, unless a scene
// change was asked for in this frame, the sprites, the status display and
// the dialogue. LevelFrame counts every frame.
void LevelFrameRoutine(SceneHost& game, const LevelData& level);

// The scene table's routines of level N.
template <int N>
void StartLevel(SceneHost& game) {
  StartLevel(game, Levels[N - 1]);
}
template <int N>
void PlayLevel(SceneHost& game) {
  LevelFrameRoutine(game, Levels[N - 1]);
}
