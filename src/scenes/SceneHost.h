#pragma once
#include <cstdint>
#include <string>

#include "components/TCanvas.h"
#include "components/TDXInput.h"
#include "components/TSpriteEngine.h"
#include "platform/Surface8.h"
#include "scenes/RunState.h"
#include "sprites/GameServices.h"

// What the scenes see of the game window, and nothing more: besides what the
// sprites use (pictures, sounds, score, fades), the sprite engine, the back
// buffer and its canvas, the input, the scene clock, the scene change and
// the run's state.
// Scenes include this instead of the game window, which the build keeps
// above them.
class SceneHost : public GameServices {
 public:
  virtual TSpriteEngine& Engine() = 0;
  virtual Surface8& BackBuffer() = 0;
  // The back buffer's canvas, open; the scene releases it when done.
  virtual TCanvas& Canvas() = 0;
  virtual TDXInput& Input() = 0;
  // Polls the devices into the input states.
  virtual void UpdateInput() = 0;
  // The input states of the previous level frame, which the level scene
  // keeps to see the fire button's presses and releases.
  virtual TInputStates& LastLevelInput() = 0;

  // Milliseconds of the scene so far, as last updated; UpdateSceneTime
  // advances it by the system clock.
  virtual std::uint32_t SceneClock() const = 0;
  virtual void UpdateSceneTime() = 0;

  // The scene running was started by a lost ship going back to its level
  // (GameServices::RequestLevelRestart), not by a cleared level or a digit key.
  virtual bool LevelRestarted() const = 0;
  // Ends the current scene and starts another at once.
  virtual void StartScene(SceneId scene) = 0;
  // Closes the game window, which ends the program.
  virtual void CloseGameWindow() = 0;
  // The status display of the level scenes: score, god-mode mark, weapon
  // name and life icons on the back buffer's canvas, which it leaves open.
  virtual void dowork() = 0;
  // The maker's page as the ending names it: the one the menu item opens,
  // or our own when that one cannot be read or would be refused.
  virtual std::string EndingWebPage() const = 0;
  // What the run keeps beside the play state: its language, the ending's
  // page, the credits' place.
  virtual RunState& Run() = 0;

 protected:
  ~SceneHost() = default;
};
