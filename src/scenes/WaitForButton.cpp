/*
 * Times and draws a blinking line and, once the first button is down, plays a sound, fades and
 * pauses before telling the caller to leave.
 */
#include "scenes/WaitForButton.h"

#include "components/Colors.h"
#include "scenes/SceneHost.h"

namespace {
constexpr std::uint32_t kBlinkMilliseconds = 300;
constexpr std::uint32_t kFadeMilliseconds = 300;
}  // namespace

// At 299 ms the quotient is 0 and the text shows, at 300 it is 1 and hides.
bool BlinkShown(std::uint32_t sceneTime) { return (sceneTime / kBlinkMilliseconds) % 2 == 0; }

void DrawBlinkingLine(TCanvas& canvas, int x, int y, std::string_view text) {
  canvas.Font.Color = clRed;
  canvas.Font.Size = 30;
  canvas.Font.Name = "arial";
  canvas.TextOut(x, y, text);
}

bool LeaveOnFirstButton(SceneHost& game, std::uint32_t pauseMilliseconds) {
  if (!(game.Input().States & InputBit(InputButton1))) return false;
  game.PlaySound("SceneMov", false);
  game.FadeTo(0, kFadeMilliseconds);
  game.Sleep(pauseMilliseconds);
  return true;
}
