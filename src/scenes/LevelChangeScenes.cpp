#include "scenes/LevelChangeScenes.h"

#include "core/PlayState.h"
#include "platform/Colors.h"
#include "scenes/WaitForButton.h"
#include "shell/MainForm.h"

namespace {

struct LevelChange {
  bool clearLine;    // the blinking "Level N Clear "
  bool pictureLayer; // moves and draws the sprites: scene 6's picture
  std::int16_t level;  // the level it leads into
  const char* entering;
  std::uint8_t next;
};

constexpr LevelChange kScene4{true, false, 2, "Entering Level 2", 5};
constexpr LevelChange kScene6{false, true, 3, "Entering Level 3", 7};
constexpr LevelChange kScene8{true, false, 4, "Entering Level 4", 9};
constexpr std::uint32_t kPauseMilliseconds = 50;

// Neither text sets the style: it stays bold after a level, whose dialogue
// set it. The blinking line comes before the brush is set, so it is drawn
// with the brush as the last scene left it. A lost ship comes back through
// these scenes with Level still the level it lost; the original named that
// level as cleared, but nothing was cleared, so then the line stays away.
void LevelChangeFrame(TMainForm& form, const LevelChange& change) {
  form.dxdraw.Surface().Fill(0);
  if (change.pictureLayer) {
    form.SpriteEngine.MovePass(16);
    form.SpriteEngine.DeadPass();
    form.SpriteEngine.DrawPass();
  }
  TCanvas& canvas = form.dxdraw.Canvas();
  if (change.clearLine && Play.Level < change.level && BlinkShown(form.SceneTime)) DrawBlinkingLine(canvas, 120, 300, LevelClearText(Play.Level));
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clRed;
  canvas.Font.Size = 40;
  canvas.TextOut(140, 100, change.entering);
  form.UpdateSceneTime();
  canvas.Release();
  if (LeaveOnFirstButton(form, kPauseMilliseconds)) form.StartScene(change.next);
}

}  // namespace

std::string LevelClearText(int level) { return "Level " + std::to_string(level) + " Clear "; }

void Scene4Frame(TMainForm& form) { LevelChangeFrame(form, kScene4); }
void Scene6Frame(TMainForm& form) { LevelChangeFrame(form, kScene6); }
void Scene8Frame(TMainForm& form) { LevelChangeFrame(form, kScene8); }
