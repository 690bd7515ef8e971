/*
 * Draws the title from back to front: sprites, logo, blinking lines, credits. The logo and the
 * blinking follow the scene clock, while the credits move by a fixed step a frame, so only their
 * speed depends on the frame rate. The credits' place lives in the run state, which TitleStart
 * must set before the first frame.
 */
#include "scenes/TitleScene.h"

#include "components/Colors.h"
#include "core/PlayState.h"
#include "core/Trig256.h"
#include "scenes/Language.h"
#include "scenes/SceneHost.h"
#include "scenes/WaitForButton.h"
#include "sprites/TScrollBackground.h"

namespace {

constexpr int kCreditsY = 440, kCreditsWrap = -470;
constexpr int kLogoX = 156, kLogoY = 80, kLogoWavePeriod = 32;

void DrawLogo(SceneHost& game) {
  game.Image("Logo").DrawRowWave(game.BackBuffer(), kLogoX, kLogoY, 0, LogoWaveAmplitude(game.SceneClock()),
                                 kLogoWavePeriod, LogoWavePhase(game.SceneClock()));
}

// Both lines blink together.
void DrawTitleLines(TCanvas& canvas, std::uint32_t sceneTime, Language language) {
  if (!BlinkShown(sceneTime)) return;
  DrawBlinkingLine(canvas, 193, 280, "The Zibbo Rure");
  canvas.Font.Size = 15;
  canvas.Font.Color = clWhite;
  canvas.TextOut(170, 350, Shown(language, "Caddedeki bütün Zibboleri Gebertin!"));
}

void MoveCredits(std::int32_t& creditsX, int backBufferWidth) {
  creditsX -= 2;
  // Tested after the step: -470 is still drawn, and the next step, to -472, puts the line back at
  // the right edge.
  if (creditsX < kCreditsWrap) creditsX = backBufferWidth;
}

// The face stays the one last set, "arial".
void DrawCredits(TCanvas& canvas, std::int32_t creditsX) {
  // Sets size and colour anew, since the title lines change them only in frames where the blink
  // shows.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Style = 0;
  canvas.Font.Color = clWhite;
  canvas.Font.Size = 12;
  canvas.TextOut(creditsX, kCreditsY, kTitleCredits);
}

}  // namespace

const char kTitleCredits[] = "(c) 1999 Vostrak Pelliwick Software, Istanbul - www.vostrak.example";

int LogoWaveAmplitude(std::uint32_t sceneTime) {
  // At 7680 ms k is 128, half a turn, where the cosine is -1 and the result 32.
  const int k = int((sceneTime / 60) % 256);
  return int(16 - 16 * Cos256(k));
}

// Unsigned, so the negation wraps: 1 ms gives 4294967295 / 5 = 858993459, low byte 51; 2 to 6 ms
// give 50.
int LogoWavePhase(std::uint32_t sceneTime) { return int(((0u - sceneTime) / 5) & 0xFF); }

void TitleStart(SceneHost& game) {
  game.Run().creditsX = game.BackBuffer().Width();
  game.StopSound("bossdead");
  Play.GodMode = false;
  Play.Weapon = 0;
  game.PlaySound("music", true);

  auto* steel = game.Engine().Create<TScrollBackground>();
  steel->SetImage(game.Image("steel"));
  steel->SetMapSize(1, 1);
  steel->SetZ(-5);
  steel->ScrollSpeedY = -2.0;  // 1.92 pixels down a frame
  steel->Tiled = true;
}

void TitleFrame(SceneHost& game) {
  Play.Lives = 2;
  // The tiled steel covers the whole back buffer, so nothing clears it first.
  game.Engine().MovePass(16);
  game.Engine().DeadPass();
  game.Engine().DrawPass();
  DrawLogo(game);  // with the scene time before this frame's update

  TCanvas& canvas = game.Canvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  DrawTitleLines(canvas, game.SceneClock(), game.Run().language);
  game.UpdateSceneTime();
  MoveCredits(game.Run().creditsX, game.BackBuffer().Width());
  DrawCredits(canvas, game.Run().creditsX);
  // Released before the button check, as StartScene begins level 1 at once.
  canvas.Release();

  if (LeaveOnFirstButton(game, 200)) game.StartScene(SceneId::Level1);
}
