#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "components/TApplication.h"
#include "components/TDXDraw.h"
#include "components/TDXImageList.h"
#include "components/TDXInput.h"
#include "components/TDXSound.h"
#include "components/TDXWaveList.h"
#include "components/TSpriteEngine.h"
#include "scenes/RunState.h"
#include "scenes/SceneHost.h"
#include "shell/WebAddress.h"

// The game window's components that its services work with; the window
// owns them all.
struct GameWindowParts {
  TApplication& application;
  TDXDraw& display;
  TDXInput& input;
  TDXImageList& images;
  TDXSound& sound;
  TDXWaveList& waves;
  TSpriteEngine& engine;
  // Sound is switched on: the menu's check mark.
  std::function<bool()> soundOn;
  // The maker's page as the menu item opens it.
  std::function<WebAddress()> webPage;
};

// What the game window serves to the scenes (SceneHost) and, through them,
// to every sprite (GameServices): the scene machinery and its clock, the
// pictures and sounds, the fades and flashes, and the run's state. The
// window makes one and hands it to everything below it.
class GameWindowServices final : public SceneHost {
 public:
  // Starts a run (NewRun) in language.
  GameWindowServices(const GameWindowParts& parts, Language language);

  // Everything a run changes, as a new run finds it: the play state, the
  // run's state (in language), the scene clock, the last level input and
  // any scene change asked for. The window runs it as it is made, so every
  // game window, a test's included, starts from here.
  void NewRun(Language language);

  // One frame of play: the input, the scene's frame routine, then the scene
  // it asked for, if any.
  void PlayFrame();
  // Ends the current scene and starts another at once.
  void StartScene(SceneId scene) override;

  // Flashes and fades go at most half-way to their colour (shell/SoftFlashes.h).
  bool SoftenFlashes = false;

  // The services sprites use (sprites/GameServices.h).
  const TPictureCollectionItem& Image(std::string_view name) override { return parts_.images.Find(name); }
  void PlaySound(std::string_view name, bool wait) override;
  void StopSound(std::string_view name) override;
  void AddScore(std::int32_t points) override;
  TInputStates InputStates() const override { return parts_.input.States; }
  void RequestScene(SceneId scene) override;
  void RequestLevelRestart(SceneId scene) override;
  void FadeTo(PaletteEntry colour, std::uint32_t milliseconds) override;
  void FlashScreen(int milliseconds, std::uint32_t colorRef) override;
  void Sleep(std::uint32_t milliseconds) override { SystemClock().Sleep(milliseconds); }

  // What the scenes see (scenes/SceneHost.h).
  TSpriteEngine& Engine() override { return parts_.engine; }
  Surface8& BackBuffer() override { return parts_.display.Surface(); }
  TCanvas& Canvas() override { return parts_.display.Canvas(); }
  TDXInput& Input() override { return parts_.input; }
  void UpdateInput() override { parts_.input.Update(); }
  TInputStates& LastLevelInput() override { return lastLevelInput_; }
  std::uint32_t SceneClock() const override { return sceneTime_; }
  void UpdateSceneTime() override;
  bool LevelRestarted() const override { return levelRestarted_; }
  void CloseGameWindow() override { parts_.application.Terminate(); }
  void dowork() override;
  std::string EndingWebPage() const override;
  RunState& Run() override { return run_; }

 private:
  void EndScene();
  void ResetSceneTime();
  Clock& SystemClock() { return parts_.application.Devices().clock; }
  // One half of the bosses' flash, towards colour or back.
  void FlashHalf(PaletteEntry colour, int half, bool back);

  GameWindowParts parts_;
  RunState run_;
  std::uint32_t sceneTime_ = 0;  // milliseconds of the scene so far
  std::uint32_t lastTick_ = 0;   // the system clock when sceneTime_ last moved
  TInputStates lastLevelInput_ = 0;
  bool restartRequested_ = false;  // NextScene restarts a level
  bool levelRestarted_ = false;    // the scene running restarted a level
};
