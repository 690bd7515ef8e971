#include "shell/PrefsForm.h"

#include <string>

#include "scenes/Language.h"
#include "shell/MainForm.h"

Tprefs* prefs = nullptr;

namespace {

// The dialog grew to the right and down from the original's 257 x 216 for
// the language, the scale and the controls; what the original had keeps
// its place, the buttons move to the new bottom right.
constexpr int kWidth = 498, kHeight = 264;
constexpr int kButtonsTop = 205;
constexpr int kFirstScale = 1, kScalesOffered = 4;

void Design(TControl& control, std::string name, std::string caption, int left, int top, int width, int height,
            int tabOrder, const TControl* parent = nullptr) {
  control.Name = std::move(name);
  control.Caption = std::move(caption);
  control.Left = left;
  control.Top = top;
  control.Width = width;
  control.Height = height;
  control.TabOrder = tabOrder;
  control.Parent = parent;
}

// A stored value that is present sets its box: checked exactly when it is
// not 0. A missing value leaves the box as it was.
void ReadBox(const TRegistry& settings, const char* name, TCheckBox& box) {
  if (settings.ValueExists(name)) box.Checked = settings.ReadInteger(name) != 0;
}

void WriteBox(TRegistry& settings, const char* name, const TCheckBox& box) {
  settings.WriteInteger(name, box.Checked ? 1 : 0);
}

std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> items;
  for (int n = first; n <= last; ++n) items.push_back(std::to_string(n));
  return items;
}

}  // namespace

Tprefs::Tprefs(TApplication& application, SettingsStore openSettings)
    : application_(application), openSettings_(std::move(openSettings)) {
  Caption = kCaption;
  Width = kWidth;
  Height = kHeight;
  Design(Button1, "Button1", "OK", 405, kButtonsTop, 75, 25, 0);
  Design(Button2, "Button2", "Cancel", 317, kButtonsTop, 75, 25, 1);
  Design(GroupBox1, "GroupBox1", "Secenekler", 8, 8, 233, 185, 2);
  Design(CheckBox2, "CheckBox2", "Start Full Screen", 24, 32, 161, 17, 1, &GroupBox1);
  Design(CheckBox1, "CheckBox1", "Force FeedBack Enabled", 24, 56, 161, 17, 0, &GroupBox1);
  Design(CheckBox3, "CheckBox3", "Hardware Acceleration", 24, 80, 161, 17, 2, &GroupBox1);
  Design(ComboBox1, "ComboBox1", "Language", 24, 112, 193, 17, 3, &GroupBox1);
  Design(ComboBox2, "ComboBox2", "Window scale", 24, 136, 193, 17, 4, &GroupBox1);
  Design(GroupBox2, "GroupBox2", "Controls", 249, 8, 233, 185, 3);
  for (int action = 0; action < kActionCount; ++action)
    Design(KeyFields[std::size_t(action)], "KeyField" + std::to_string(action + 1), kActionNames[std::size_t(action)],
           16, 24 + 24 * action, 201, 17, action, &GroupBox2);
  Design(ComboBox3, "ComboBox3", "Pad fire button", 16, 152, 201, 17, kActionCount, &GroupBox2);
  Design(Button3, "Button3", "Defaults", 8, kButtonsTop, 75, 25, 4);
  CheckBox1.Checked = CheckBox2.Checked = CheckBox3.Checked = true;
  CheckBox3.Enabled = false;
  ComboBox1.Items = {"Türkçe", "English"};
  ComboBox1.FieldLeft = ComboBox2.FieldLeft = 96;
  ComboBox3.FieldLeft = 112;
  ComboBox3.Items = Numbers(1, 16);
  ComboBox2.Items = Numbers(kFirstScale, kScalesOffered);
  ShowControls(ControlKeys::Today());
  for (TKeyField& field : KeyFields) {
    field.FieldLeft = 56;
    field.Accepts = AssignableKey;
  }
  Controls = {&CheckBox2, &CheckBox1, &CheckBox3, &ComboBox1, &ComboBox2};
  for (TKeyField& field : KeyFields) Controls.push_back(&field);
  Controls.insert(Controls.end(), {&ComboBox3, &Button3, &Button1, &Button2});
  // The group boxes are drawn first, under what they hold.
  Controls.insert(Controls.begin(), {&GroupBox1, &GroupBox2});
  DefaultButton = &Button1;
  CancelButton = &Button2;
  Button1.OnClick = Guarded(&Tprefs::Button1Click);
  Button2.OnClick = Guarded(&Tprefs::Button2Click);
  Button3.OnClick = Guarded(&Tprefs::Button3Click);
  CheckBox3.OnClick = Guarded(&Tprefs::CheckBox3Click);
  Guarded(&Tprefs::FormCreate)();
}

std::function<void()> Tprefs::Guarded(void (Tprefs::*handler)()) {
  return [this, handler] { application_.Guard([this, handler] { (this->*handler)(); }); };
}

void Tprefs::FormCreate() {
  TRegistry settings = openSettings_();
  settings.OpenKey(kOptionsKey, true);
  ReadBox(settings, kFullScreenValue, CheckBox2);
  ReadBox(settings, kForceFeedbackValue, CheckBox1);
}

void Tprefs::Execute() {
  const GameOptions& game = MainForm->Options();
  // The game starts in the mode the player last left it in, so the box
  // shows the mode of now: OK without a change changes nothing.
  CheckBox2.Checked = MainForm->OptionFullScreen->Checked;
  GroupBox1.Caption = Shown("Secenekler");
  ComboBox1.ItemIndex = ShownLanguage() == Language::English ? 1 : 0;
  ComboBox2.Items = Numbers(kFirstScale, std::max(kScalesOffered, game.scale));
  ComboBox2.ItemIndex = game.scale - kFirstScale;
  ShowControls(game.controls);
  ShowModal(application_.Devices().ui);
}

void Tprefs::ShowControls(const ControlKeys& controls) {
  for (int action = 0; action < kActionCount; ++action)
    KeyFields[std::size_t(action)].Value = controls.keys[std::size_t(action)];
  ComboBox3.ItemIndex = controls.fireButton;
}

ControlKeys Tprefs::ControlsShown() const {
  ControlKeys controls;
  for (int action = 0; action < kActionCount; ++action)
    controls.keys[std::size_t(action)] = KeyFields[std::size_t(action)].Value;
  controls.fireButton = ComboBox3.ItemIndex;
  return controls;
}

// OK: the game goes to the display mode that "Start Full Screen" names,
// then both boxes are stored as the original stored them, then whatever
// else the player changed. The original ran the full-screen toggle whenever
// the box was checked, so a checked box sent a game in full screen to a
// window; nothing could open its dialog, so no one met that. When storing
// fails the dialog stays open.
void Tprefs::Button1Click() {
  if (MainForm && CheckBox2.Checked != MainForm->OptionFullScreen->Checked) MainForm->OptionFullScreenClick();
  TRegistry settings = openSettings_();
  settings.OpenKey(kOptionsKey, true);
  WriteBox(settings, kFullScreenValue, CheckBox2);
  WriteBox(settings, kForceFeedbackValue, CheckBox1);
  if (MainForm) StoreChanges();
  Close();
}

// The language and the controls take effect at once; the scale, which sizes
// the window as it opens, at the next start.
void Tprefs::StoreChanges() {
  MainForm->EnableForceFeedback(CheckBox1.Checked);
  GameOptions& game = MainForm->Options();
  const Language language = ComboBox1.ItemIndex == 1 ? Language::English : Language::Turkish;
  if (language != game.language) {
    StoreValue(openSettings_, kOptionsKey, kLanguageValue, LanguageCode(language));
    game.language = language;
    MainForm->ShowInLanguage(language);
  }
  if (const int scale = ComboBox2.ItemIndex + kFirstScale; scale != game.scale) {
    StoreValue(openSettings_, kOptionsKey, kScaleValue, scale);
    game.scale = scale;
  }
  const ControlKeys controls = ControlsShown();
  for (int action = 0; action < kActionCount; ++action) {
    const ActionKeys& keys = controls.keys[std::size_t(action)];
    if (keys != game.controls.keys[std::size_t(action)])
      StoreValue(openSettings_, kControlsKey, kActionNames[std::size_t(action)], KeyNames(keys));
  }
  if (controls.fireButton != game.controls.fireButton)
    StoreValue(openSettings_, kControlsKey, kFireButtonName, controls.fireButton + 1);
  game.controls = controls;
  ApplyControls(controls, MainForm->DXInput);
}

void Tprefs::Button2Click() { Close(); }

void Tprefs::Button3Click() { ShowControls(ControlKeys::Today()); }

// The box is disabled, so this never runs; it is wired as the form had it.
void Tprefs::CheckBox3Click() {}
