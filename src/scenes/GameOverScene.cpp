#include "scenes/GameOverScene.h"

#include <string>

#include "components/Colors.h"
#include "platform/KeyNames.h"
#include "scenes/Language.h"
#include "scenes/SceneHost.h"
#include "scenes/WaitForButton.h"

namespace {
constexpr std::uint32_t kPauseMilliseconds = 200;

// Only fire goes on, so the English line names the first of the player's
// fire keys, as scripts and the settings spell it.
std::string FireKeyName(const TDXInput& input) {
  for (int key : input.KeyAssigns[std::size_t(InputButton1)])
    if (key != 0) return KeyNameOf(key);
  return "fire";
}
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
    canvas.TextOut(30, 300, ShownWith(game.Run().language, "Devam etmek için bi tuşa basın", FireKeyName(game.Input())));
  }
  game.UpdateSceneTime();
  canvas.Release();
  if (LeaveOnFirstButton(game, kPauseMilliseconds)) game.StartScene(SceneId::Title);
}
