#include "shell/GameWindowServices.h"

#include <string>
#include <utility>

#include "core/PlayState.h"
#include "platform/ComponentError.h"
#include "scenes/SceneTable.h"
#include "sprites/StatusDisplay.h"

GameWindowServices::GameWindowServices(const GameWindowParts& parts, Language language) : parts_(parts) {
  NewRun(language);
}

void GameWindowServices::NewRun(Language language) {
  Play = PlayState{};
  run_ = RunState{};
  run_.language = language;
  sceneTime_ = 0;
  lastTick_ = 0;
  lastLevelInput_ = 0;
  restartRequested_ = false;
  levelRestarted_ = false;
}

void GameWindowServices::PlayFrame() {
  UpdateInput();
  if (const SceneRoutines* routines = SceneRoutinesOf(Play.Scene); routines && routines->frame) routines->frame(*this);
  if (Play.NextScene != SceneId::None) {
    StartScene(Play.NextScene);
    Play.NextScene = SceneId::None;
  }
}

void GameWindowServices::StartScene(SceneId scene) {
  EndScene();
  // Buttons held through a change count as released; directions carry on.
  parts_.input.States &= TInputStates(0xF);
  Play.Scene = scene;
  // Only the frame's own request can be a restart: a key that starts a
  // scene between frames finds none pending.
  levelRestarted_ = std::exchange(restartRequested_, false);
  ResetSceneTime();
  parts_.application.Events.Add("scene:" + std::to_string(int(scene)));
  if (const SceneRoutines* routines = SceneRoutinesOf(scene); routines && routines->start) routines->start(*this);
}

void GameWindowServices::EndScene() {
  if (const SceneRoutines* routines = SceneRoutinesOf(Play.Scene); routines && routines->end) routines->end(*this);
}

void GameWindowServices::ResetSceneTime() {
  sceneTime_ = 0;
  lastTick_ = SystemClock().TickCount();
}

void GameWindowServices::UpdateSceneTime() {
  const std::uint32_t now = SystemClock().TickCount();
  if (now == lastTick_) return;
  sceneTime_ += now - lastTick_;  // unsigned arithmetic keeps the difference right across the wrap
  lastTick_ = now;
}

void GameWindowServices::AddScore(std::int32_t points) { Play.Score += points; }

void GameWindowServices::RequestScene(SceneId scene) {
  Play.NextScene = scene;
  restartRequested_ = false;
}

void GameWindowServices::RequestLevelRestart(SceneId scene) {
  Play.NextScene = scene;
  restartRequested_ = true;
}

void GameWindowServices::dowork() { DrawStatus(Canvas(), Image("plive"), Play.Score); }

// A settings file that cannot be read, or an address the menu item would
// refuse, is the menu's to report; the ending names our own page instead.
std::string GameWindowServices::EndingWebPage() const {
  try {
    if (const WebAddress page = parts_.webPage(); page.acceptable) return page.text;
  } catch (const ComponentError&) {
  }
  return std::string(kDefaultWebAddress);
}
