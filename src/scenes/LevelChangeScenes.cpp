#include "scenes/LevelChangeScenes.h"

#include "components/Colors.h"
#include "core/PlayState.h"
#include "scenes/SceneHost.h"
#include "scenes/WaitForButton.h"

namespace {

struct LevelChange {
  bool clearLine;    // the blinking "Level N Clear "
  bool pictureLayer; // moves and draws the sprites: scene 6's picture
  const char* entering;
  SceneId next;
};

constexpr LevelChange kEnteringLevel2{true, false, "Entering Level 2", SceneId::Level2};
constexpr LevelChange kEnteringLevel3{false, true, "Entering Level 3", SceneId::Level3};
constexpr LevelChange kEnteringLevel4{true, false, "Entering Level 4", SceneId::Level4};
constexpr std::uint32_t kPauseMilliseconds = 50;

// Neither text sets the style: it stays bold after a level, whose dialogue
// set it. The blinking line comes before the brush is set, so it is drawn
// with the brush as the last scene left it. It names Level, which a digit
// key leaves as it was: 6 typed in level 3 shows "Level 3 Clear ". A lost
// ship comes back through these scenes with Level still the level it lost;
// the original named that level as cleared, but nothing was cleared, so
// after a restart alone the line stays away.
void LevelChangeFrame(SceneHost& game, const LevelChange& change) {
  game.BackBuffer().Fill(0);
  if (change.pictureLayer) {
    game.Engine().MovePass(16);
    game.Engine().DeadPass();
    game.Engine().DrawPass();
  }
  TCanvas& canvas = game.Canvas();
  if (change.clearLine && !game.LevelRestarted() && BlinkShown(game.SceneClock()))
    DrawBlinkingLine(canvas, 120, 300, LevelClearText(Play.Level));
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = clRed;
  canvas.Font.Size = 40;
  canvas.TextOut(140, 100, change.entering);
  game.UpdateSceneTime();
  canvas.Release();
  if (LeaveOnFirstButton(game, kPauseMilliseconds)) game.StartScene(change.next);
}

}  // namespace

std::string LevelClearText(int level) { return "Level " + std::to_string(level) + " Clear "; }

void EnteringLevel2Frame(SceneHost& game) { LevelChangeFrame(game, kEnteringLevel2); }
void EnteringLevel3Frame(SceneHost& game) { LevelChangeFrame(game, kEnteringLevel3); }
void EnteringLevel4Frame(SceneHost& game) { LevelChangeFrame(game, kEnteringLevel4); }
