#include "scenes/GameEndScene.h"

#include "components/Colors.h"
#include "scenes/Language.h"
#include "scenes/SceneHost.h"
#include "scenes/Scenery.h"
#include "scenes/WaitForButton.h"

namespace {

constexpr std::uint32_t kPauseMilliseconds = 1100;
constexpr int kLinesX = 30;

void DrawLines(TCanvas& canvas, const RunState& run) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clYellow;
  canvas.Font.Style = fsBold;
  canvas.Font.Name = "arial";
  canvas.Font.Size = 12;
  canvas.TextOut(kLinesX, 150, Shown(run.language, "Ehuehehe Şimdilik buraya kadar yazdım onun için oyunu bitirmiş oluyosunuz :)"));
  canvas.TextOut(kLinesX, 175, Shown(run.language, " Oyunu bi daha bitirmek isterseniz oyunda \"KUX\" yazarak ölümsüz olabilir,"));
  canvas.TextOut(kLinesX, 200, Shown(run.language, " Yada \"FUMBL\" yazarak çok daha iyi Silahlara sahip olabilirsiniz..."));
  canvas.TextOut(kLinesX, 225, GameEndWebLine(run.language, run.endingPage));
}

}  // namespace

std::string GameEndWebLine(Language language, const std::string& address) {
  return ShownWith(language, " Oyunun yeni sürümlerini %s adresinden indirebilirsiniz.", address);
}

void GameEndStart(SceneHost& game) {
  Scene10Start(game);
  game.Run().endingPage = game.EndingWebPage();
}

// The back buffer is not cleared: where the texture is transparent, what it
// held before shows through. "GAME END" comes before the brush is set, so it
// is drawn with the brush as the last scene left it.
void GameEndFrame(SceneHost& game) {
  game.Engine().MovePass(16);
  game.Engine().DeadPass();
  game.Engine().DrawPass();
  TCanvas& canvas = game.Canvas();
  if (BlinkShown(game.SceneClock())) DrawBlinkingLine(canvas, 200, 300, "GAME END");
  DrawLines(canvas, game.Run());
  game.UpdateSceneTime();
  canvas.Release();
  // The game window closes as it does from the menu, and the program ends.
  if (LeaveOnFirstButton(game, kPauseMilliseconds)) game.CloseGameWindow();
}
