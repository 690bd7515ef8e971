#include "scenes/Scenery.h"

#include <array>

#include "scenes/SceneHost.h"
#include "sprites/TScrollBackground.h"

namespace {

using enum LayerKind;

constexpr double kStreetSpeed = 1.1;

constexpr SceneryLayer kSun{"sun", Fixed, -10, 475, 0, 0, 0, false};
constexpr SceneryLayer kFarBand{"bck", Drifting, -6, 0, 0, kStreetSpeed, 0, true};
constexpr SceneryLayer kStreet{"cadde", Drifting, -5, 0, 0, kStreetSpeed, 0, true};

// Traffic lights and trees pass once in front of the ship and the enemies
// and are gone for good past the left edge; X decides when each comes.
constexpr SceneryLayer TrafficLight(double x) { return {"trf", Drifting, 5, x, 325, 3.0, 0, false}; }
constexpr SceneryLayer Tree(double x, int z) { return {"tree", Drifting, z, x, 125, 5.0, 0, false}; }

constexpr std::array kLevel1{
    kSun, kFarBand, kStreet,
    TrafficLight(655), TrafficLight(1100),
    Tree(2000, 5), Tree(3000, 5), Tree(1000, 6),
};
constexpr std::array kLevel2{
    kSun, kFarBand, kStreet,
    TrafficLight(655), TrafficLight(2400), TrafficLight(1500),
    Tree(2500, 5), Tree(1200, 5), Tree(6000, 5), Tree(5000, 5), Tree(3000, 5), Tree(2000, 5), Tree(1000, 6),
};
// Level 3 loses the far band; level 4 keeps only the sun over the level's
// fill, the dusk sky.
constexpr std::array kLevel3{kSun, kStreet};
constexpr std::array kLevel4{kSun};

constexpr std::array kEnteringLevel3{SceneryLayer{"butted", Drifting, -5, 100, 110, 0, 0, false}};
constexpr std::array kScene10{SceneryLayer{"scape", Drifting, -5, 0, 0, 2.0, -2.0, true}};

TBackgroundSprite* MakeLayer(TSpriteEngine& engine, const SceneryLayer& layer) {
  if (layer.Kind == Fixed) return engine.Create<TBackgroundSprite>();
  auto* drifting = engine.Create<TScrollBackground>();
  drifting->ScrollSpeedX = layer.ScrollSpeedX;
  drifting->ScrollSpeedY = layer.ScrollSpeedY;
  return drifting;
}

}  // namespace

const Scenery Level1Scenery{kLevel1}, Level2Scenery{kLevel2}, Level3Scenery{kLevel3}, Level4Scenery{kLevel4};
const Scenery EnteringLevel3Scenery{kEnteringLevel3}, GameEndScenery{kScene10};

void LayScenery(SceneHost& game, Scenery scenery) {
  for (const SceneryLayer& layer : scenery) {
    TBackgroundSprite* sprite = MakeLayer(game.Engine(), layer);
    sprite->SetImage(game.Image(layer.Image));
    sprite->SetMapSize(1, 1);
    sprite->SetZ(layer.Z);
    sprite->X = layer.X;
    sprite->Y = layer.Y;
    sprite->Tiled = layer.Tiled;
  }
}

void EnteringLevel3Start(SceneHost& game) { LayScenery(game, EnteringLevel3Scenery); }
void Scene10Start(SceneHost& game) { LayScenery(game, GameEndScenery); }
