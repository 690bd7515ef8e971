#pragma once
#include <cstdint>
#include <functional>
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
#include "shell/ChoiceApplier.h"
#include "shell/GameOptions.h"
#include "shell/GameWindowServices.h"
#include "shell/WebAddress.h"

// The game window: owns every component and the services it hands to the
// scenes and sprites (shell/GameWindowServices.h), and handles the menu, the
// display modes, the keys and the frame timer; the options dialog applies
// the player's choices to it.
class TMainForm final : public ChoiceApplier {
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

  // What the window serves to the scenes and, through them, to the sprites.
  GameWindowServices& Services() { return services_; }
  // Runs after every tick of the frame timer, in the order given: what
  // watches a run (its trace, its recording, a replay's check) looks at the
  // frame here.
  void AfterEachFrame(std::function<void()> watcher);

  TApplication& Application() { return application_; }
  Clock& SystemClock() { return application_.Devices().clock; }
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
  void ShowFrameRate();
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
  // The menu's captions as designed, in Turkish.
  std::vector<std::pair<TMenuItem*, std::string>> designedCaptions_;
  GameWindowServices services_;
  std::vector<std::function<void()>> frameWatchers_;
};

// The game window, once the loading screen has made it.
extern TMainForm* MainForm;
