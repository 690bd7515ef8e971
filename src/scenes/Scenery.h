#pragma once
#include <span>

class SceneHost;

enum class LayerKind { Fixed, Drifting };  // a TBackgroundSprite or a TScrollBackground

// One background layer as a scene lays it: a single cell of frame 0 of its
// picture, fixed or drifting, drawn once at (X, Y) or tiled over the screen.
struct SceneryLayer {
  const char* Image;
  LayerKind Kind;
  int Z;
  double X, Y;
  double ScrollSpeedX, ScrollSpeedY;  // a drifting layer moves 0.96 x speed pixels a frame, left and up
  bool Tiled;
};
using Scenery = std::span<const SceneryLayer>;

// The layers of each scene, in the order they are made: among layers of the
// same Z the later one is drawn beneath.
extern const Scenery Level1Scenery, Level2Scenery, Level3Scenery, Level4Scenery;
extern const Scenery EnteringLevel3Scenery, GameEndScenery;

// Makes the layers as the newest sprites of the engine.
void LayScenery(SceneHost& game, Scenery scenery);

// Scene 6 shows a still picture, scene 10 a texture drifting left and down;
// they change nothing else, not even Level.
void EnteringLevel3Start(SceneHost& game);
void Scene10Start(SceneHost& game);
