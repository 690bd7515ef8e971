#include "scenes/SceneTable.h"

#include <array>

#include "scenes/GameEndScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/LevelChangeScenes.h"
#include "scenes/LevelScene.h"
#include "scenes/SceneHost.h"
#include "scenes/Scenery.h"
#include "scenes/TitleScene.h"

namespace {

// Scenes 3, 4 and 10 end without freeing their sprites, so what they show
// carries over into the next scene.
void FreeAllSprites(SceneHost& game) { game.Engine().ClearSprites(); }

constexpr std::array<SceneRoutines, 10> kScenes{{
    /* 1 title           */ {TitleStart, TitleFrame, FreeAllSprites},
    /* 2 level 1         */ {StartLevel<1>, PlayLevel<1>, FreeAllSprites},
    /* 3 game over       */ {nullptr, GameOverFrame, nullptr},
    /* 4 enter level 2   */ {nullptr, EnteringLevel2Frame, nullptr},
    /* 5 level 2         */ {StartLevel<2>, PlayLevel<2>, FreeAllSprites},
    /* 6 enter level 3   */ {EnteringLevel3Start, EnteringLevel3Frame, FreeAllSprites},
    /* 7 level 3         */ {StartLevel<3>, PlayLevel<3>, FreeAllSprites},
    /* 8 enter level 4   */ {nullptr, EnteringLevel4Frame, FreeAllSprites},
    /* 9 level 4         */ {StartLevel<4>, PlayLevel<4>, FreeAllSprites},
    /* 10 ending         */ {GameEndStart, GameEndFrame, nullptr},
}};

}  // namespace

const SceneRoutines* SceneRoutinesOf(SceneId scene) {
  const auto number = std::size_t(scene);
  if (number < 1 || number > kScenes.size()) return nullptr;
  return &kScenes[number - 1];
}
