#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "components/TApplication.h"
#include "components/TDXDraw.h"
#include "components/TDXImageList.h"
#include "components/TDXInput.h"
#include "components/TDXSound.h"
#include "components/TDXTimer.h"
#include "components/TDXWaveList.h"
#include "components/TMenuItem.h"
#include "components/TSpriteEngine.h"
#include "core/PlayState.h"
#include "platform/Backend.h"
#include "scenes/SceneHost.h"
#include "shell/ChoiceApplier.h"
#include "shell/GameOptions.h"
#include "shell/WebAddress.h"

// The game window: owns every component and the game state of the frame
// loop, and handles the menu, the display modes and the keys; the options
// dialog applies the player's choices to it.
class TMainForm final : public SceneHost, public ChoiceApplier {
 public:
  TMainForm(TApplication& application, const GameOptions& options);
  ~TMainForm();
  TMainForm(const TMainForm&) = delete;
  TMainForm& operator=(const TMainForm&) = delete;

  // Components, with their designer names.
  TDXDraw dxdraw;
  TDXTimer DXTimer;
  TDXInput DXInput;
  TDXImageList ImageList;
  TDXSound DXSound;
  TDXWaveList DXWaveList;
  TSpriteEngine SpriteEngine;
  TMainMenu MainMenu;
  TMenuItem* GameStart = nullptr;
  TMenuItem* GamePause = nullptr;
  TMenuItem* GameExit = nullptr;
  TMenuItem* OptionFullScreen = nullptr;
  TMenuItem* OptionSound = nullptr;
  TMenuItem* OptionShowFPS = nullptr;
  TMenuItem* OptionPrefs = nullptr;
  TMenuItem* TheZibboRure1 = nullptr;
  TMenuItem* VostrakPelliwick1 = nullptr;

  // The scene clock and the level frames' last input; all zero when the
  // window is created. The play state is core/PlayState.h.
  std::uint32_t SceneTime = 0;
  std::uint32_t LastTick = 0;
  TInputStates PrevInputStates = 0;
  // Flashes and fades go at most half-way to their colour (shell/SoftFlashes.h).
  bool SoftenFlashes = false;

  // Form events.
  void FormCreate();
  void FormDestroy();
  void FormClose();
  void FormKeyDown(int key, unsigned shift);
  void FormKeyPress(char key);

  // Menu handlers.
  void GameStartClick();
  void GamePauseClick();
  void GameExitClick();
  void OptionFullScreenClick();
  void OptionSoundClick();
  void OptionShowFPSClick();
  void OptionPrefsClick();
  void TheZibboRure1Click();
  void VostrakPelliwick1Click();

  // Display and frame timer events.
  void dxdrawInitializing();
  void dxdrawInitialize();
  void dxdrawInitializeSurface();
  void dxdrawFinalize();
  void DXTimerActivate();
  void DXTimerDeactivate();
  void DXTimerTimer(int lagCount);

  // The scene machinery and the shared operations.
  void StartScene(SceneId scene) override;
  void EndScene();
  void ResetSceneTime();
  void UpdateSceneTime() override;
  void UpdateInput() override;
  void dowork() override;

  // The services sprites use (sprites/GameServices.h).
  const TPictureCollectionItem& Image(std::string_view name) override { return ImageList.Find(name); }
  void PlaySound(std::string_view name, bool wait) override;
  void StopSound(std::string_view name) override;
  void AddScore(std::int32_t points) override { Play.Score += points; }
  TInputStates InputStates() const override { return DXInput.States; }
  void RequestScene(SceneId scene) override {
    Play.NextScene = scene;
    restartRequested_ = false;
  }
  void RequestLevelRestart(SceneId scene) override {
    Play.NextScene = scene;
    restartRequested_ = true;
  }
  void FadeTo(PaletteEntry colour, std::uint32_t milliseconds) override;
  void FlashScreen(int milliseconds, std::uint32_t colorRef) override;

  // What the scenes see (scenes/SceneHost.h).
  TSpriteEngine& Engine() override { return SpriteEngine; }
  Surface8& BackBuffer() override { return dxdraw.Surface(); }
  TCanvas& Canvas() override { return dxdraw.Canvas(); }
  TDXInput& Input() override { return DXInput; }
  TInputStates& LastLevelInput() override { return PrevInputStates; }
  std::uint32_t SceneClock() const override { return SceneTime; }
  bool LevelRestarted() const override { return levelRestarted_; }
  void CloseGameWindow() override { FormClose(); }
  std::string EndingWebPage() const override;

  TApplication& Application() { return application_; }
  Clock& SystemClock() { return application_.Devices().clock; }
  void Sleep(std::uint32_t milliseconds) override { SystemClock().Sleep(milliseconds); }
  EventLog& Events() { return application_.Events; }
  std::string Caption() const { return caption_; }
  // The maker's page as the menu item and the ending name it.
  WebAddress WebPage() const;

  // A window-system message for this form: keys, characters, menu commands.
  void HandleMessage(const UiEvent& event);

  // What the run started with, and the options dialog's later choices
  // (shell/ChoiceApplier.h). A language shows in the menus, the story and
  // the scenes' texts from now on; without force feedback no effect reaches
  // the pad.
  const GameOptions& Chosen() const override { return options_; }
  bool FullScreen() const override { return OptionFullScreen->Checked; }
  void ApplyFullScreen(bool fullScreen) override;
  void ApplyForceFeedback(bool enabled) override;
  void ApplyLanguage(Language language) override;
  void ApplyScale(int scale) override { options_.scale = scale; }
  void ApplyControls(const ControlKeys& controls) override;

 private:
  void BuildMenu();
  void SetCaption(std::string caption);
  // The menu item's handler, then its check mark stored as the value of
  // that name: what the player switches is remembered for the next start.
  std::function<void()> Remembered(void (TMainForm::*handler)(), TMenuItem*& item, const char* value);
  // Stores one of the player's choices; a write that fails is shown in
  // the standard error box.
  void Remember(const StoredChoice& choice, bool setting);

  TApplication& application_;
  GameOptions options_;
  std::optional<WindowPlacement> storedPlacement_;
  std::string caption_;
  bool restartRequested_ = false;  // NextScene restarts a level
  bool levelRestarted_ = false;    // the scene running restarted a level
  // The menu's captions as designed, in Turkish.
  std::vector<std::pair<TMenuItem*, std::string>> designedCaptions_;
};

// The game window, once the loading screen has made it.
extern TMainForm* MainForm;
