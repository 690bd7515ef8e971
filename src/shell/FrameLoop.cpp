#include <string>
#include <utility>

#include "scenes/SceneTable.h"
#include "shell/MainForm.h"

void TMainForm::DXTimerTimer(int /*lagCount: the move count is fixed at 16 per frame*/) {
  if (!dxdraw.CanDraw()) return;
  UpdateInput();
  if (const SceneRoutines* routines = SceneRoutinesOf(Play.Scene); routines && routines->frame) routines->frame(*this);
  if (Play.NextScene != SceneId::None) {
    StartScene(Play.NextScene);
    Play.NextScene = SceneId::None;
  }
  if (OptionShowFPS->Checked) {
    TCanvas& canvas = dxdraw.Canvas();
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font.Color = 0xFFFFFF;  // clWhite
    canvas.Font.Size = 12;
    canvas.TextOut(5, 37, "Frame Rate: " + std::to_string(DXTimer.FrameRate()) + " Frame/Second");
    canvas.Release();
  }
  dxdraw.Flip();
}

void TMainForm::UpdateInput() { DXInput.Update(); }

void TMainForm::StartScene(SceneId scene) {
  EndScene();
  // Buttons held through a change count as released; directions carry on.
  DXInput.States &= TInputStates(0xF);
  Play.Scene = scene;
  // Only the frame's own request can be a restart: a key that starts a
  // scene between frames finds none pending.
  levelRestarted_ = std::exchange(restartRequested_, false);
  ResetSceneTime();
  application_.Events.Add("scene:" + std::to_string(int(scene)));
  if (const SceneRoutines* routines = SceneRoutinesOf(scene); routines && routines->start) routines->start(*this);
}

void TMainForm::EndScene() {
  if (const SceneRoutines* routines = SceneRoutinesOf(Play.Scene); routines && routines->end) routines->end(*this);
}

void TMainForm::ResetSceneTime() {
  SceneTime = 0;
  LastTick = SystemClock().TickCount();
}

void TMainForm::UpdateSceneTime() {
  const std::uint32_t now = SystemClock().TickCount();
  if (now == LastTick) return;
  SceneTime += now - LastTick;  // unsigned arithmetic keeps the difference right across the wrap
  LastTick = now;
}
