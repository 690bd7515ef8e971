#include "scenes/GameOverScene.h"

#include "components/Colors.h"
#include "scenes/Language.h"
#include "scenes/SceneHost.h"
#include "scenes/WaitForButton.h"

namespace {
constexpr std::uint32_t kPauseMilliseconds = 200;
}  // namespace

// The style is left as it was: bold after a level, whose dialogue set it.
void GameOverFrame(SceneHost& game) {
  game.BackBuffer().Fill(0);
  TCanvas& canvas = game.Canvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clRed;
  canvas.Font.Size = 40;
  canvas.TextOut(190, 100, "Game Over");
  if (BlinkShown(game.SceneClock())) {
    canvas.Font.Color = clGreen;
    canvas.Font.Size = 30;
    canvas.TextOut(30, 300, Shown(game.Run().language, "Devam etmek için bi tuşa basın"));
  }
  game.UpdateSceneTime();
  canvas.Release();
  if (LeaveOnFirstButton(game, kPauseMilliseconds)) game.StartScene(SceneId::Title);
}
