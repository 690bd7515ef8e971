#include "scenes/GameEndScene.h"

#include "components/Colors.h"
#include "scenes/Language.h"
#include "scenes/SceneHost.h"
#include "scenes/Scenery.h"
#include "scenes/WaitForButton.h"

namespace {

constexpr std::uint32_t kPauseMilliseconds = 1100;
constexpr int kLinesX = 30;

void DrawLines(TCanvas& canvas, const std::string& address) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clYellow;
  canvas.Font.Style = fsBold;
  canvas.Font.Name = "arial";
  canvas.Font.Size = 12;
  canvas.TextOut(kLinesX, 150, Shown("Ehuehehe Şimdilik buraya kadar yazdım onun için oyunu bitirmiş oluyosunuz :)"));
  canvas.TextOut(kLinesX, 175, Shown(" Oyunu bi daha bitirmek isterseniz oyunda \"KUX\" yazarak ölümsüz olabilir,"));
  canvas.TextOut(kLinesX, 200, Shown(" Yada \"FUMBL\" yazarak çok daha iyi Silahlara sahip olabilirsiniz..."));
  canvas.TextOut(kLinesX, 225, GameEndWebLine(address));
}

// Looked up once as the scene starts, not from the settings file every frame.
std::string namedPage;

}  // namespace

std::string GameEndWebLine(const std::string& address) {
  return ShownWith(" Oyunun yeni sürümlerini %s adresinden indirebilirsiniz.", address);
}

void GameEndStart(SceneHost& game) {
  Scene10Start(game);
  namedPage = game.EndingWebPage();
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
  DrawLines(canvas, namedPage);
  game.UpdateSceneTime();
  canvas.Release();
  // The game window closes as it does from the menu, and the program ends.
  if (LeaveOnFirstButton(game, kPauseMilliseconds)) game.CloseGameWindow();
}
