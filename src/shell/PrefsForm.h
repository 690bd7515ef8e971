#pragma once
#include <array>
#include <functional>

#include "components/Dialog.h"
#include "components/StdCtrls.h"
#include "components/TApplication.h"
#include "components/TRegistry.h"
#include "shell/ChoiceApplier.h"
#include "shell/StoredChoices.h"

// The options dialog, "Zibbo Rure Options", opened from the Options menu.
// Its lines are the rows of StoredChoiceTable that name one, each shown by
// the control of that caption. Its two stored settings, "Start Full Screen"
// and "Force FeedBack Enabled", are read into its check boxes when it is
// created; the first decides how the next start opens, the second whether
// the pad's effects play. The original's dialog could not be opened, so it
// changed nothing; ours also holds the language, the window's scale and the
// controls. OK stores what the player changed, in one write of the
// settings file, and puts it into effect. It sees the game only as a
// ChoiceApplier.
class Tprefs : public Dialog {
 public:
  // Creates the dialog hidden and runs FormCreate. An error there is shown
  // in the standard error box and the dialog exists all the same. With no
  // store it reads and stores nothing.
  Tprefs(TApplication& application, SettingsStore openSettings);
  Tprefs(const Tprefs&) = delete;
  Tprefs& operator=(const Tprefs&) = delete;

  // The game the choices go to, once its window exists; none: OK only
  // stores the two boxes.
  void ApplyTo(ChoiceApplier* game) { game_ = game; }

  // The original's window: caption, place on the screen and outer size.
  static constexpr const char* kCaption = "Zibbo Rure Options";
  static constexpr int Left = 347, Top = 339, DesignedWidth = 257, DesignedHeight = 216;

  // Controls, with their designer names. The check boxes, the language and
  // the scale sit in GroupBox1, the controls in GroupBox2.
  TButton Button1;      // OK
  TButton Button2;      // Cancel
  TGroupBox GroupBox1;  // "Secenekler"
  TCheckBox CheckBox2;  // "Start Full Screen", stored as "Fullscreen"
  TCheckBox CheckBox1;  // "Force FeedBack Enabled", stored as "ForceFeedback"
  TCheckBox CheckBox3;  // "Hardware Acceleration": disabled, not stored
  TComboBox ComboBox1;  // "Language": Türkçe, English
  TComboBox ComboBox2;  // "Window scale", from the next start
  TGroupBox GroupBox2;  // "Controls"
  std::array<KeyField, kActionCount> KeyFields;  // "Up", "Down", "Left", "Right", "Fire"
  TComboBox ComboBox3;  // "Pad fire button"
  TButton Button3;      // "Defaults": today's controls back in the fields

  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void CheckBox3Click();

  // The Options menu's "Seçenekler...": the fields show what the game uses
  // now, and the dialog stays up until OK or Cancel closes it.
  void Execute();

  // Each line by its stored choice's name, its value as a recording's
  // "#choice" line spells it; recorded values were checked as the recording
  // was read (RecordedChoiceValue).
  std::optional<DialogOutcome> Outcome() const override;
  void TakeOutcome(const DialogOutcome& outcome) override;

 private:
  // A choice's line: its row and the control that shows it.
  struct Line {
    const StoredChoice* choice;
    TControl* control;
  };
  // A click handler run as the form framework runs one: an error it raises
  // ends it and is shown in the standard error box.
  std::function<void()> Guarded(void (Tprefs::*handler)());
  void ShowControls(const ControlKeys& controls);
  // What the game plays with now, as the choice's line shows it.
  ChoiceValue PlayedWith(const StoredChoice& choice) const;
  // Whether the settings file holds a value for the choice that the game
  // could not use.
  bool StoredButUnusable(const StoredChoice& choice) const;
  void ApplyChoices(const GameOptions& chosen);

  TApplication& application_;
  SettingsStore openSettings_;
  ChoiceApplier* game_ = nullptr;
  std::vector<Line> lines_;  // in the order of Controls
  bool accepted_ = false;    // OK closed the dialog's last showing
};

// The options dialog, created at start-up before the game window.
extern Tprefs* prefs;
