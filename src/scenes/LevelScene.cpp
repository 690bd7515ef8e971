#include "scenes/LevelScene.h"

#include "core/PlayState.h"
#include "shell/MainForm.h"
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
void FollowFireButton(TMainForm& form) {
  const TInputStates fire = InputBit(InputButton1);
  const bool held = (form.DXInput.States & fire) != 0;
  const bool wasHeld = (form.PrevInputStates & fire) != 0;
  if (held == wasHeld) return;
  ForceFeedbackEffect& machineGun = form.DXInput.JoystickEffects.Find("Machine gun");
  if (held)
    form.DXInput.StartEffect(machineGun);
  else
    form.DXInput.StopEffect(machineGun);
}

// Takes every row that is due, in table order: a row waits for the one
// before it even when its own Frame has long passed.
void SpawnDueEnemies(TMainForm& form, std::span<const SpawnRow> spawns) {
  const auto lastRow = std::int32_t(spawns.size()) - 1;
  while (Play.SpawnIndex >= 0 && Play.SpawnIndex <= lastRow &&
         spawns[std::size_t(Play.SpawnIndex)].Frame <= Play.LevelFrame) {
    const SpawnRow& row = spawns[std::size_t(Play.SpawnIndex)];
    TEnemy* enemy = row.EnemyClass(form.SpriteEngine);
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

void StartLevel(TMainForm& form, const LevelData& level) {
  Play.Level = level.Number;
  if (level.StartsGame) {
    Play.Score = 0;
  } else {
    form.StopSound("bossdead");
    form.PlaySound("music", true);
  }
  Play.SpawnIndex = 0;
  Play.LevelFrame = 0;
  form.SpriteEngine.Create<TPlayerSprite>();
  LayScenery(form, level.Layers);
}

void LevelFrameRoutine(TMainForm& form, const LevelData& level) {
  form.UpdateInput();
  FollowFireButton(form);
  form.PrevInputStates = form.DXInput.States;
  form.SpriteEngine.MovePass(kMoveCount);
  form.SpriteEngine.DeadPass();
  SpawnDueEnemies(form, level.Spawns);
  form.dxdraw.Surface().Fill(std::uint8_t(kFillValue));
  // In the frame that asks for another scene only the fill shows.
  if (Play.NextScene == 0) {
    form.SpriteEngine.DrawPass();
    form.dowork();
    TCanvas& canvas = form.dxdraw.Canvas();
    DrawDialogue(canvas, *level.Dialogue, Play.LevelFrame);
    canvas.Release();
  }
  ++Play.LevelFrame;
}
