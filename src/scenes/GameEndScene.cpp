#include "scenes/GameEndScene.h"

#include "platform/Colors.h"
#include "platform/ComponentError.h"
#include "scenes/Language.h"
#include "scenes/Scenery.h"
#include "scenes/WaitForButton.h"
#include "shell/MainForm.h"
#include "shell/WebAddress.h"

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

// The page the menu item opens, looked up once as the scene starts rather
// than from the settings file in every frame. A settings file that cannot be
// read, or an address the menu item would refuse, is the menu's to report,
// and the ending names our own page instead.
std::string NamedPage(const TMainForm& form) {
  try {
    if (const WebAddress page = form.WebPage(); page.acceptable) return page.text;
  } catch (const ComponentError&) {
  }
  return std::string(kDefaultWebAddress);
}

std::string namedPage;

}  // namespace

std::string GameEndWebLine(const std::string& address) {
  return ShownWith(" Oyunun yeni sürümlerini %s adresinden indirebilirsiniz.", address);
}

void GameEndStart(TMainForm& form) {
  Scene10Start(form);
  namedPage = NamedPage(form);
}

// The back buffer is not cleared: where the texture is transparent, what it
// held before shows through. "GAME END" comes before the brush is set, so it
// is drawn with the brush as the last scene left it.
void GameEndFrame(TMainForm& form) {
  form.SpriteEngine.MovePass(16);
  form.SpriteEngine.DeadPass();
  form.SpriteEngine.DrawPass();
  TCanvas& canvas = form.dxdraw.Canvas();
  if (BlinkShown(form.SceneTime)) DrawBlinkingLine(canvas, 200, 300, "GAME END");
  DrawLines(canvas, namedPage);
  form.UpdateSceneTime();
  canvas.Release();
  // The game window closes as it does from the menu, and the program ends.
  if (LeaveOnFirstButton(form, kPauseMilliseconds)) form.FormClose();
}
