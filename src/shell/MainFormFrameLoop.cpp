#include <string>

#include "shell/MainForm.h"

// The frame timer's event: a frame of play where the display can draw, the
// frame rate over it when the menu asks, the flip, then whatever watches
// the frames. The watchers see every tick of the timer, a frame drawn or not.
void TMainForm::DXTimerTimer(int /*lagCount: the move count is fixed at 16 per frame*/) {
  if (dxdraw.CanDraw()) {
    services_.PlayFrame();
    if (OptionShowFPS->Checked) ShowFrameRate();
    dxdraw.Flip();
  }
  for (const std::function<void()>& watcher : frameWatchers_) watcher();
}

void TMainForm::ShowFrameRate() {
  TCanvas& canvas = dxdraw.Canvas();
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Color = 0xFFFFFF;  // clWhite
  canvas.Font.Size = 12;
  canvas.TextOut(5, 37, "Frame Rate: " + std::to_string(DXTimer.FrameRate()) + " Frame/Second");
  canvas.Release();
}

void TMainForm::AfterEachFrame(std::function<void()> watcher) { frameWatchers_.push_back(std::move(watcher)); }
