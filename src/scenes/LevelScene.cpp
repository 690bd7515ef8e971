#include "scenes/LevelScene.h"

#include "core/PlayState.h"
#include "core/Wrap32.h"
#include "scenes/SceneHost.h"
#include "sprites/TPlayerSprite.h"

namespace {

constexpr int kMoveCount = 16;
constexpr int kRightEdge = 640;  // where every enemy enters, plus its row's offset
// The original filled with the raw value 15000 in whatever pixel format the
// back buffer had. Ours has one byte a pixel, which keeps the low byte, 152:
// palette entry 152, the dusk sky of level 4.
constexpr std::uint32_t kFillValue = 15000;

// The joystick's "Machine gun" rumble follows the first button: on with a
// press, off with a release, as this frame's states differ from the last
// level frame's.
void FollowFireButton(SceneHost& game) {
  const TInputStates fire = InputBit(InputButton1);
  const bool held = (game.Input().States & fire) != 0;
  const bool wasHeld = (game.LastLevelInput() & fire) != 0;
  if (held == wasHeld) return;
  ForceFeedbackEffect& machineGun = game.Input().JoystickEffects.Find("Machine gun");
  if (held)
    game.Input().StartEffect(machineGun);
  else
    game.Input().StopEffect(machineGun);
}

// Takes every row that is due, in table order: a row waits for the one
// before it even when its own Frame has long passed.
void SpawnDueEnemies(SceneHost& game, std::span<const SpawnRow> spawns) {
  const auto lastRow = std::int32_t(spawns.size()) - 1;
  while (Play.SpawnIndex >= 0 && Play.SpawnIndex <= lastRow &&
         spawns[std::size_t(Play.SpawnIndex)].Frame <= Play.LevelFrame) {
    const SpawnRow& row = spawns[std::size_t(Play.SpawnIndex)];
    TEnemy* enemy = row.EnemyClass(game.Engine(), game);
    enemy->X = double(kRightEdge + row.XOffset);
    enemy->Y = double(row.Y);
    ++Play.SpawnIndex;
  }
}

}  // namespace

const std::array<LevelData, 4> Levels{{
    {1, true, Level1Spawns, &DialogueA, Level1Scenery},
    {2, false, Level2Spawns, &DialogueB, Level2Scenery},
    {3, false, Level3Spawns, &DialogueA, Level3Scenery},
    {4, false, Level4Spawns, &DialogueA, Level4Scenery},
}};

void StartLevel(SceneHost& game, const LevelData& level) {
  Play.Level = level.Number;
  if (level.StartsGame) {
    Play.Score = 0;
  } else {
    game.StopSound("bossdead");
    game.PlaySound("music", true);
  }
  Play.SpawnIndex = 0;
  Play.LevelFrame = 0;
  game.Engine().Create<TPlayerSprite>(game);
  LayScenery(game, level.Layers);
}

void LevelFrameRoutine(SceneHost& game, const LevelData& level) {
  game.UpdateInput();
  FollowFireButton(game);
  game.LastLevelInput() = game.Input().States;
  game.Engine().MovePass(kMoveCount);
  game.Engine().DeadPass();
  SpawnDueEnemies(game, level.Spawns);
  game.BackBuffer().Fill(std::uint8_t(kFillValue));
  // In the frame that asks for another scene only the fill shows.
  if (Play.NextScene == SceneId::None) {
    game.Engine().DrawPass();
    game.dowork();
    TCanvas& canvas = game.Canvas();
    DrawDialogue(canvas, *level.Dialogue, Play.LevelFrame, game.Run().language);
    canvas.Release();
  }
  Play.LevelFrame = Wrap32Add(Play.LevelFrame, 1);
}
