#pragma once
#include <functional>

#include "platform/StdCtrls.h"
#include "platform/TApplication.h"
#include "platform/TRegistry.h"

// Where the game's options are stored.
inline constexpr const char* kOptionsKey = "\\Software\\Vostrak\\Rezavaviz";

// The options dialog: two stored settings, "Start Full Screen" and "Force
// FeedBack Enabled", read into its check boxes when it is created and
// stored again by OK. Nothing in the game opens it, so in a running game
// it stays hidden and the stored settings change nothing: the game always
// starts in full screen, and force feedback follows the input component.
class Tprefs {
 public:
  // Opens the settings store; each handler opens its own, as the original
  // made a registry object in each.
  using SettingsStore = std::function<TRegistry()>;

  // Creates the dialog hidden and runs FormCreate. An error there is shown
  // in the standard error box and the dialog exists all the same.
  explicit Tprefs(TApplication& application, SettingsStore openSettings = TRegistry::ForCurrentUser);
  Tprefs(const Tprefs&) = delete;
  Tprefs& operator=(const Tprefs&) = delete;

  // The window as designed: outer size and place on the screen.
  static constexpr const char* Caption = "Zibbo Rure Options";
  static constexpr int Left = 347, Top = 339, Width = 257, Height = 216;

  // Controls, with their designer names. The check boxes sit in the group box.
  TButton Button1;    // OK
  TButton Button2;    // Cancel
  TGroupBox GroupBox1;
  TCheckBox CheckBox2;  // "Start Full Screen", stored as "Fullscreen"
  TCheckBox CheckBox1;  // "Force FeedBack Enabled", stored as "ForceFeedback"
  TCheckBox CheckBox3;  // "Hardware Acceleration": disabled, not stored

  void FormCreate();
  void Button1Click();
  void Button2Click();
  void CheckBox3Click();

  bool Visible() const { return visible_; }
  // Shows the dialog. Nothing in the game calls it; it is there to put the
  // dialog on the screen as a player would find it, which its tests do.
  void Show() { visible_ = true; }

 private:
  // A click handler run as the form framework runs one: an error it raises
  // ends it and is shown in the standard error box.
  std::function<void()> Guarded(void (Tprefs::*handler)());

  TApplication& application_;
  SettingsStore openSettings_;
  bool visible_ = false;
};

// The options dialog, created at start-up before the game window.
extern Tprefs* prefs;
