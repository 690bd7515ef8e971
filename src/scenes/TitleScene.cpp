#include "scenes/TitleScene.h"

#include "core/PlayState.h"
#include "core/Trig256.h"
#include "platform/Colors.h"
#include "scenes/Language.h"
#include "scenes/WaitForButton.h"
#include "shell/MainForm.h"
#include "sprites/TScrollBackground.h"

namespace {

constexpr int kCreditsY = 440, kCreditsWrap = -470;
constexpr int kLogoX = 156, kLogoY = 80, kLogoWavePeriod = 32;

void DrawLogo(TMainForm& form) {
  form.ImageList.Find("Logo").DrawRowWave(form.dxdraw.Surface(), kLogoX, kLogoY, 0, LogoWaveAmplitude(form.SceneTime),
                                          kLogoWavePeriod, LogoWavePhase(form.SceneTime));
}

// Both lines blink together.
void DrawTitleLines(TCanvas& canvas, std::uint32_t sceneTime) {
  if (!BlinkShown(sceneTime)) return;
  DrawBlinkingLine(canvas, 193, 280, "The Zibbo Rure");
  canvas.Font.Size = 15;
  canvas.Font.Color = clWhite;
  canvas.TextOut(170, 350, Shown("Caddedeki bütün Zibboleri Gebertin!"));
}

void MoveCredits(int backBufferWidth) {
  CreditsX -= 2;
  if (CreditsX < kCreditsWrap) CreditsX = backBufferWidth;
}

// The face stays the one last set, "arial".
void DrawCredits(TCanvas& canvas) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Style = 0;
  canvas.Font.Color = clWhite;
  canvas.Font.Size = 12;
  canvas.TextOut(CreditsX, kCreditsY, kTitleCredits);
}

}  // namespace

std::int32_t CreditsX = 0;

const char kTitleCredits[] = "(c) 1999 Vostrak Pelliwick Software, Istanbul - www.vostrak.example";

int LogoWaveAmplitude(std::uint32_t sceneTime) {
  const int k = int((sceneTime / 60) % 256);
  return int(16 - 16 * Cos256(k));
}

int LogoWavePhase(std::uint32_t sceneTime) { return int(((0u - sceneTime) / 5) & 0xFF); }

void TitleStart(TMainForm& form) {
  CreditsX = form.dxdraw.Surface().Width();
  form.StopSound("bossdead");
  Play.GodMode = false;
  Play.Weapon = 0;
  form.PlaySound("music", true);

  auto* steel = form.SpriteEngine.Create<TScrollBackground>();
  steel->SetImage(form.ImageList.Find("steel"));
  steel->SetMapSize(1, 1);
  steel->SetZ(-5);
  steel->ScrollSpeedY = -2.0;  // 1.92 pixels down a frame
  steel->Tiled = true;
}

void TitleFrame(TMainForm& form) {
  Play.Lives = 2;
  // The tiled steel covers the whole back buffer, so nothing clears it first.
  form.SpriteEngine.MovePass(16);
  form.SpriteEngine.DeadPass();
  form.SpriteEngine.DrawPass();
  DrawLogo(form);  // with the scene time before this frame's update

  TCanvas& canvas = form.dxdraw.Canvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  DrawTitleLines(canvas, form.SceneTime);
  form.UpdateSceneTime();
  MoveCredits(form.dxdraw.Surface().Width());
  DrawCredits(canvas);
  canvas.Release();

  if (LeaveOnFirstButton(form, 200)) form.StartScene(2);
}
