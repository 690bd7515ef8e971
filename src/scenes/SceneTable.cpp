#include "scenes/SceneTable.h"

#include <array>

#include "scenes/GameEndScene.h"
#include "scenes/GameOverScene.h"
#include "scenes/LevelChangeScenes.h"
#include "scenes/TitleScene.h"
#include "shell/MainForm.h"

namespace {

// Scenes 3, 4 and 10 end without freeing their sprites, so what they show
// carries over into the next scene.
void FreeAllSprites(TMainForm& form) { form.SpriteEngine.ClearSprites(); }

constexpr std::array<SceneRoutines, 10> kScenes{{
    /* 1 title           */ {TitleStart, TitleFrame, FreeAllSprites},
    /* 2 level 1         */ {nullptr, nullptr, FreeAllSprites},
    /* 3 game over       */ {nullptr, GameOverFrame, nullptr},
    /* 4 enter level 2   */ {nullptr, Scene4Frame, nullptr},
    /* 5 level 2         */ {nullptr, nullptr, FreeAllSprites},
    /* 6 enter level 3   */ {nullptr, Scene6Frame, FreeAllSprites},
    /* 7 level 3         */ {nullptr, nullptr, FreeAllSprites},
    /* 8 enter level 4   */ {nullptr, Scene8Frame, FreeAllSprites},
    /* 9 level 4         */ {nullptr, nullptr, FreeAllSprites},
    /* 10 ending         */ {nullptr, GameEndFrame, nullptr},
}};

}  // namespace

const SceneRoutines* SceneRoutinesOf(std::uint8_t scene) {
  if (scene < 1 || scene > kScenes.size()) return nullptr;
  return &kScenes[scene - 1];
}
