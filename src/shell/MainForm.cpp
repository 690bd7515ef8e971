/*
 * Builds the game window's components and menu, then turns menu, key and dialog choices into
 * changes of display, sound and language. The constructor only wires things up; FormCreate, run
 * after it, opens the display and starts the title scene. Opening or closing the display comes
 * back through the dxdraw handlers, which set the border, run or stop the frame timer and give the
 * sprite engine its surface or take it away. The check marks in the menu hold the state of the
 * switches, and the click handlers flip them.
 */
#include "shell/MainForm.h"

#include "assets/Catalogue.h"
#include "assets/EmbeddedAssets.h"
#include "components/TMenuItem.h"
#include "core/PlayState.h"
#include "media/Bitmap.h"
#include "platform/VirtualKeys.h"
#include "shell/LoadingForm.h"
#include "shell/PrefsForm.h"
#include "shell/ScriptedNames.h"

TMainForm* MainForm = nullptr;

namespace {
// The menu's items with the captions the form designer gave them.
void ListCaptions(TMenuItem& item, std::vector<std::pair<TMenuItem*, std::string>>& captions) {
  // The captions are copied, so each change of language starts from the designed text and not from
  // an earlier translation.
  for (auto& child : item.Items) {
    captions.emplace_back(child.get(), child->Caption);
    ListCaptions(*child, captions);
  }
}

const char* const kStory =
    "RezavAvizer Mapushaneden yeni çıkmıştır.\r"
    "Zibbolere Tepesi atan Kahramanimiz cinnet geçirir ve bütün zibboleri öldürmeye başlar.\r"
    "işte bööle...";
}

// The services' lambdas read OptionSound and the options when called, not now. OptionSound is null
// until BuildMenu has run, so nothing may ask for the sound setting before then.
TMainForm::TMainForm(TApplication& application, const GameOptions& options)
    : dxdraw(application.Devices().screen),
      DXInput(application.Devices().input, application.Devices().feedback),
      DXSound(application.Devices().audio),
      DXWaveList(DXSound),
      application_(application),
      options_(options),
      services_({application, dxdraw, DXInput, ImageList, DXSound, DXWaveList, SpriteEngine,
                 [this] { return OptionSound->Checked; }, [this] { return WebPage(); }},
                options.language) {
  // These must be in place before the first Initialize, which FormCreate brings about.
  dxdraw.OnInitializing = [this] { dxdrawInitializing(); };
  dxdraw.OnInitialize = [this] { dxdrawInitialize(); };
  dxdraw.OnInitializeSurface = [this] { dxdrawInitializeSurface(); };
  dxdraw.OnFinalize = [this] { dxdrawFinalize(); };
  DXTimer.OnTimer = [this](int lag) { DXTimerTimer(lag); };
  DXTimer.OnActivate = [this] { DXTimerActivate(); };
  DXTimer.OnDeactivate = [this] { DXTimerDeactivate(); };
  LoadImages(ImageList);
  LoadWaves(DXWaveList);
  DXInput.KeyAssigns = KeyTable();
  DXInput.Events = &application_.Events;
  BuildEffects(DXInput);
  BuildMenu();
  caption_ = application_.Title;
  application_.Devices().ui.CreateGameWindow(MainMenu);
  application_.Devices().ui.SetCaption(caption_);
  // The application holds a pointer to a member of this form, so the destructor has to take it
  // back.
  application_.SetFrameTimer(&DXTimer);
}

TMainForm::~TMainForm() {
  // The timer stops first, so no frame plays during the teardown. The display is finalized here in
  // the body because its handler uses DXTimer and SpriteEngine: dxdraw is declared before them and
  // would be destroyed after they are gone.
  FormDestroy();
  application_.SetFrameTimer(nullptr);
  SpriteEngine.ClearSprites();
  DXSound.Finalize();
  dxdraw.Finalize();
}

void TMainForm::BuildMenu() {
  TMenuItem& game = MainMenu.Add("GameMenu", "&Game");
  GameStart = &game.Add("GameStart", "&Baslat", VK_F2, [this] { GameStartClick(); });
  GamePause = &game.Add("GamePause", "&Durdur", VK_F3, [this] { GamePauseClick(); });
  game.Add("N4", "-");
  GameExit = &game.Add(kGameExitItem, "Çıkış", 0, [this] { GameExitClick(); });
  TMenuItem& options = MainMenu.Add("OptionMenu", "&Options");
  OptionFullScreen = &options.Add("OptionFullScreen", "Tam Ekran", VK_F4,
                                  Remembered(&TMainForm::OptionFullScreenClick, OptionFullScreen, kFullScreenValue));
  options.Add("N3", "-").GroupIndex = 1;
  OptionSound = &options.Add("OptionSound", "Ses", 0, Remembered(&TMainForm::OptionSoundClick, OptionSound, kSoundValue));
  OptionSound->GroupIndex = 1;
  options.Add("N1", "-").GroupIndex = 1;
  OptionShowFPS = &options.Add("OptionShowFPS", "Frame Rate Göster", 0, Remembered(&TMainForm::OptionShowFPSClick, OptionShowFPS, kShowFpsValue));
  OptionShowFPS->GroupIndex = 1;
  // The original had no way to its options dialog.
  options.Add("N2", "-").GroupIndex = 1;
  OptionPrefs = &options.Add("OptionPrefs", "Seçenekler...", 0, [this] { OptionPrefsClick(); });
  OptionPrefs->GroupIndex = 1;
  TMenuItem& about = MainMenu.Add("About1", "&About");
  TheZibboRure1 = &about.Add("TheZibboRure1", "Oyunun konusu", 0, [this] { TheZibboRure1Click(); });
  VostrakPelliwick1 = &about.Add("VostrakPelliwick1", "Visit Vostrak Web!", 0, [this] { VostrakPelliwick1Click(); });
  // Each picture is named after its item.
  for (TMenuItem* item : {OptionFullScreen, OptionSound, TheZibboRure1, VostrakPelliwick1})
    item->Bitmap = DecodeBmp(EmbeddedFileData("glyphs/" + item->Name + ".bmp"));
  // Has to come before ApplyLanguage, which overwrites the captions it records.
  ListCaptions(MainMenu, designedCaptions_);
  ApplyLanguage(options_.language);
}

std::function<void()> TMainForm::Remembered(void (TMainForm::*handler)(), TMenuItem*& item, const char* value) {
  // The item is held by reference because BuildMenu calls this while the pointer is still null: it
  // is assigned from the same Add that receives this handler. It is read only when the item is
  // clicked.
  return [this, handler, &item, value] {
    (this->*handler)();
    // The mark is read after the handler has run, so sound that could not be opened is stored as
    // off.
    Remember(Choice(value), item->Checked);
  };
}

void TMainForm::Remember(const StoredChoice& choice, bool setting) {
  // Without a settings store the choice lasts for this run only.
  if (options_.settings) application_.Guard([&] { StoreChoice(options_.settings, choice, setting); });
}

void TMainForm::ApplyFullScreen(bool fullScreen) {
  // The handler flips the mark, so it runs only when the mode differs. It is called directly and
  // not through the item, so nothing is stored here.
  if (fullScreen != OptionFullScreen->Checked) OptionFullScreenClick();
}

void TMainForm::ApplyLanguage(Language language) {
  // The scenes read the language from the run's state, the dialog from options_; both must change
  // together.
  services_.Run().language = language;
  options_.language = language;
  for (auto& [item, caption] : designedCaptions_) item->Caption = std::string(Shown(language, caption));
}

void TMainForm::ApplyForceFeedback(bool enabled) {
  options_.forceFeedback = enabled;
  // The running effect is stopped while force feedback is still on, since without it no effect
  // command reaches the pad.
  if (!enabled) DXInput.StopEffect(DXInput.JoystickEffects.Find("Machine gun"));
  DXInput.Joystick.ForceFeedback = enabled;
}

// The leading :: picks the free function; the member of the same name hides it, and without it the
// call would not reach DXInput.
void TMainForm::ApplyControls(const ControlKeys& controls) {
  options_.controls = controls;
  ::ApplyControls(controls, DXInput);
}

void TMainForm::FormCreate() {
  Play.GodMode = false;
  services_.SoftenFlashes = options_.softenFlashes;
  if (Form1) Form1->Hide();
  // The palette is set on the image list and the display before the display is opened below.
  const PaletteTable table = ImageList.MakeColorTable();
  dxdraw.ColorTable = table;
  dxdraw.DefColorTable = table;
  ImageList.Restore(table);
  dxdraw.UpdatePalette();
  // Starting in a window is the player's choice, stored or for this run;
  // the toggle then takes the same path as F4 does from full screen. The
  // original started in full screen with sound on, whatever was stored.
  OptionFullScreen->Checked = options_.startWindowed;
  OptionFullScreenClick();
  // Cleared first so that the click turns sound on; with noSound it simply stays off.
  OptionSound->Checked = false;
  if (!options_.noSound) OptionSoundClick();
  OptionShowFPS->Checked = options_.showFps;
  DXInput.Joystick.ForceFeedback = options_.forceFeedback;
  ::ApplyControls(options_.controls, DXInput);
  for (const std::string& problem : options_.settingsProblems) application_.MessageBox(problem);
  GameStartClick();
}

void TMainForm::FormDestroy() { DXTimer.SetEnabled(false); }

void TMainForm::FormClose() { application_.Terminate(); }

void TMainForm::GameStartClick() { services_.StartScene(SceneId::Title); }

void TMainForm::GamePauseClick() {
  GamePause->Checked = !GamePause->Checked;
  // A checked Pause means a stopped timer, so the two are always opposites here.
  DXTimer.SetEnabled(!GamePause->Checked);
}

void TMainForm::GameExitClick() { FormClose(); }

void TMainForm::OptionFullScreenClick() {
  OptionFullScreen->Checked = !OptionFullScreen->Checked;
  UiHost& ui = application_.Devices().ui;
  std::optional<WindowPlacement> restore;
  if (OptionFullScreen->Checked) {
    if (dxdraw.Initialized()) dxdraw.Finalize();
    // The placement is taken only when coming from a window; taken in full screen it would
    // overwrite the one to return to.
    if (!(dxdraw.Options & doFullScreen)) storedPlacement_ = ui.Placement();
    dxdraw.Options |= doFullScreen;
  } else {
    dxdraw.Finalize();
    // A game that starts in a window has no stored placement, so nothing is put back. A stored one
    // is used once and then cleared.
    if ((dxdraw.Options & doFullScreen) && storedPlacement_) {
      restore = storedPlacement_;
      storedPlacement_.reset();
    }
    dxdraw.Options &= ~unsigned(doFullScreen);
  }
  dxdraw.Display = {640, 480, 8};
  // This fires the dxdraw handlers, which set the border for the new mode and start the frame
  // timer again.
  dxdraw.Initialize();
  // The placement goes back once the window has its border again; a window
  // system ignores a placement given while the window is still full screen.
  if (restore) ui.SetPlacement(*restore);
}

void TMainForm::OptionSoundClick() {
  OptionSound->Checked = !OptionSound->Checked;
  // A sound device that fails to open clears the mark again and the game goes on silent, with no
  // error box.
  if (OptionSound->Checked && !DXSound.Initialized()) {
    try {
      DXSound.Initialize();
    } catch (const std::exception&) {
      OptionSound->Checked = false;
    }
  } else if (!OptionSound->Checked) {
    DXSound.Finalize();
  }
}

void TMainForm::OptionShowFPSClick() { OptionShowFPS->Checked = !OptionShowFPS->Checked; }

void TMainForm::OptionPrefsClick() {
  // With no options dialog made, the item does nothing.
  if (prefs) prefs->Execute();
}

void TMainForm::TheZibboRure1Click() {
  const std::string story(Shown(services_.Run().language, kStory));
  application_.Events.Add("message:" + story);
  application_.Devices().ui.ShowMessage(application_.Title, story);
}

void TMainForm::VostrakPelliwick1Click() {
  const WebAddress page = WebPage();
  // The original handed "start " plus the address to a command line, where
  // an address could run a command; the browser gets it as one argument,
  // and only when it is a web address at all.
  if (!page.acceptable) {
    // A refused address is explained to the player and never reaches the browser.
    application_.MessageBox(RefusedWebAddressMessage(page));
    return;
  }
  if (!application_.Devices().ui.OpenUrl(page.text))
    application_.MessageBox("No web browser could be started for " + page.text +
                            ": the program xdg-open (Debian package xdg-utils) was not found.");
}

// Looked up at each call, not kept in the form.
WebAddress TMainForm::WebPage() const { return LookUpWebAddress(options_.webAddress, options_.settings); }

void TMainForm::dxdrawInitializing() { application_.Devices().ui.SetBorderless(dxdraw.FullScreen()); }

void TMainForm::dxdrawInitialize() {
  DXTimer.SetEnabled(true);
  // The engine keeps a pointer to the surface, which dxdrawFinalize clears when the display
  // closes.
  SpriteEngine.SetSurface(&dxdraw.Surface());
}

void TMainForm::dxdrawInitializeSurface() {}

void TMainForm::dxdrawFinalize() {
  // The timer stops before the surface is taken away, so no frame is played without one.
  DXTimer.SetEnabled(false);
  SpriteEngine.SetSurface(nullptr);
}

void TMainForm::DXTimerActivate() { SetCaption(application_.Title); }

// Follows the timer and not the Pause item, so any stop of the timer can show this caption until
// it runs again.
void TMainForm::DXTimerDeactivate() { SetCaption(application_.Title + " [Paused]"); }

void TMainForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  application_.Devices().ui.SetCaption(caption_);
}

void TMainForm::HandleMessage(const UiEvent& event) {
  switch (event.type) {
    case UiEvent::Type::KeyDown:
      // Menu shortcuts act in every display mode, the menu bar shown or not.
      if (event.shift == 0)
        if (TMenuItem* item = MainMenu.FindShortCut(event.key)) {
          item->Click();
          return;
        }
      FormKeyDown(event.key, event.shift);
      break;
    case UiEvent::Type::Character:
      FormKeyPress(event.character);
      break;
    case UiEvent::Type::MenuCommand:
      // Items are found by name, not caption, so a change of language does not matter; an unknown
      // name is ignored.
      if (TMenuItem* item = MainMenu.Find(event.item)) item->Click();
      break;
    case UiEvent::Type::CloseGameWindow:
      // Closing the window ends the application just as the exit item does.
      FormClose();
      break;
    default:
      break;
  }
}
