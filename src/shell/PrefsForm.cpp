#include "shell/PrefsForm.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/ComponentError.h"
#include "scenes/Language.h"
#include "shell/RecordedChoices.h"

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

// The caption of a choice's line.
std::string LineOf(const char* value) { return Choice(value).dialogLine; }

// What a choice's control shows, and showing a value in it: a box is checked
// for a flag that is on, a list shows a number from its first item's on
// and the languages in the order Türkçe, English.
ChoiceValue ValueShown(const StoredChoice& choice, const TControl& control) {
  switch (choice.type) {
    case StoredChoice::Type::Flag: return dynamic_cast<const TCheckBox&>(control).Checked;
    case StoredChoice::Type::Number: return dynamic_cast<const TComboBox&>(control).ItemIndex + choice.least;
    case StoredChoice::Type::Language:
      return dynamic_cast<const TComboBox&>(control).ItemIndex == 1 ? Language::English : Language::Turkish;
    case StoredChoice::Type::Keys: return dynamic_cast<const KeyField&>(control).Value;
    case StoredChoice::Type::Text: break;
  }
  throw std::logic_error(std::string("the options dialog has no line for text such as \"") + choice.value + "\"");
}

void ShowValue(const StoredChoice& choice, TControl& control, const ChoiceValue& value) {
  switch (choice.type) {
    case StoredChoice::Type::Flag: dynamic_cast<TCheckBox&>(control).Checked = std::get<bool>(value); return;
    case StoredChoice::Type::Number:
      dynamic_cast<TComboBox&>(control).ItemIndex = std::get<int>(value) - choice.least;
      return;
    case StoredChoice::Type::Language:
      dynamic_cast<TComboBox&>(control).ItemIndex = std::get<Language>(value) == Language::English ? 1 : 0;
      return;
    case StoredChoice::Type::Keys: dynamic_cast<KeyField&>(control).Value = std::get<ActionKeys>(value); return;
    case StoredChoice::Type::Text: break;
  }
  throw std::logic_error(std::string("the options dialog has no line for text such as \"") + choice.value + "\"");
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
  Design(CheckBox2, "CheckBox2", LineOf(kFullScreenValue), 24, 32, 161, 17, 1, &GroupBox1);
  Design(CheckBox1, "CheckBox1", LineOf(kForceFeedbackValue), 24, 56, 161, 17, 0, &GroupBox1);
  Design(CheckBox3, "CheckBox3", "Hardware Acceleration", 24, 80, 161, 17, 2, &GroupBox1);
  Design(ComboBox1, "ComboBox1", LineOf(kLanguageValue), 24, 112, 193, 17, 3, &GroupBox1);
  Design(ComboBox2, "ComboBox2", LineOf(kScaleValue), 24, 136, 193, 17, 4, &GroupBox1);
  Design(GroupBox2, "GroupBox2", "Controls", 249, 8, 233, 185, 3);
  for (int action = 0; action < kActionCount; ++action)
    Design(KeyFields[std::size_t(action)], "KeyField" + std::to_string(action + 1),
           LineOf(kActionNames[std::size_t(action)]), 16, 24 + 24 * action, 201, 17, action, &GroupBox2);
  Design(ComboBox3, "ComboBox3", LineOf(kFireButtonName), 16, 152, 201, 17, kActionCount, &GroupBox2);
  Design(Button3, "Button3", "Defaults", 8, kButtonsTop, 75, 25, 4);
  CheckBox1.Checked = CheckBox2.Checked = CheckBox3.Checked = true;
  CheckBox3.Enabled = false;
  ComboBox1.Items = {"Türkçe", "English"};
  ComboBox1.FieldLeft = ComboBox2.FieldLeft = 96;
  ComboBox3.FieldLeft = 112;
  ComboBox3.Items = Numbers(1, 16);
  ComboBox2.Items = Numbers(kFirstScale, kScalesOffered);
  ShowControls(ControlKeys::Today());
  for (KeyField& field : KeyFields) {
    field.FieldLeft = 56;
    field.Refuses = WhyNotAssignable;
  }
  Controls = {&CheckBox2, &CheckBox1, &CheckBox3, &ComboBox1, &ComboBox2};
  for (KeyField& field : KeyFields) Controls.push_back(&field);
  Controls.insert(Controls.end(), {&ComboBox3, &Button3, &Button1, &Button2});
  // The group boxes are drawn first, under what they hold.
  Controls.insert(Controls.begin(), {&GroupBox1, &GroupBox2});
  for (TControl* control : Controls)
    for (const StoredChoice& choice : StoredChoiceTable())
      if (choice.dialogLine && control->Caption == choice.dialogLine) lines_.push_back({&choice, control});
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
  if (!openSettings_) return;
  TRegistry settings = openSettings_();
  for (const Line& line : lines_) {
    if (!line.choice->dialogReadWhenMade) continue;
    settings.OpenKey(line.choice->key, true);
    // A value the game cannot use keeps the box as it is: the start names
    // it with its file and line, beside every other such value.
    try {
      if (const std::optional<ChoiceValue> stored = ReadStoredChoice(settings, *line.choice))
        ShowValue(*line.choice, *line.control, *stored);
    } catch (const std::invalid_argument&) {
    }
  }
}

// The game starts in the mode the player last left it in, so "Start Full
// Screen" shows the mode of now, as every other line shows what the game
// plays with: OK without a change changes nothing.
ChoiceValue Tprefs::PlayedWith(const StoredChoice& choice) const {
  if (std::string_view(choice.value) == kFullScreenValue) return game_->FullScreen();
  return choice.now(game_->Chosen());
}

void Tprefs::Execute() {
  GroupBox1.Caption = Shown(game_ ? game_->Chosen().language : Language::Turkish, "Secenekler");
  if (game_) {
    ComboBox2.Items = Numbers(kFirstScale, std::max(kScalesOffered, game_->Chosen().scale));
    for (const Line& line : lines_) ShowValue(*line.choice, *line.control, PlayedWith(*line.choice));
  }
  accepted_ = false;
  ShowModal(application_.Devices().ui);
}

std::optional<DialogOutcome> Tprefs::Outcome() const {
  DialogOutcome outcome{{}, accepted_};
  for (const Line& line : lines_)
    outcome.values.emplace_back(line.choice->value, ChoiceText(*line.choice, ValueShown(*line.choice, *line.control)));
  return outcome;
}

void Tprefs::TakeOutcome(const DialogOutcome& outcome) {
  for (const auto& [name, value] : outcome.values)
    for (const Line& line : lines_)
      if (name == line.choice->value) ShowValue(*line.choice, *line.control, RecordedChoiceValue(*line.choice, value));
  (outcome.accepted ? Button1 : Button2).Click();
}

void Tprefs::ShowControls(const ControlKeys& controls) {
  for (int action = 0; action < kActionCount; ++action)
    KeyFields[std::size_t(action)].Value = controls.keys[std::size_t(action)];
  ComboBox3.ItemIndex = controls.fireButton;
}

// OK: what the player changed is stored, all of it in one write or, when
// that fails, none of it and the dialog stays open; then the game goes to
// the display mode "Start Full Screen" names and the choices take effect.
// A value the file holds that the game could not use is stored too, so
// that choosing what the game plays with mends it. The original ran the
// full-screen toggle whenever the box was checked, so a checked box sent a
// game in full screen to a window; nothing could open its dialog, so no
// one met that.
void Tprefs::Button1Click() {
  GameOptions chosen = game_ ? game_->Chosen() : GameOptions{};
  ChoiceValues changed;
  for (const Line& line : lines_) {
    const ChoiceValue value = ValueShown(*line.choice, *line.control);
    if (game_ && (value != PlayedWith(*line.choice) || StoredButUnusable(*line.choice))) changed[line.choice] = value;
    line.choice->use(chosen, value);
  }
  if (openSettings_) StoreChoices(openSettings_, changed);
  if (game_) ApplyChoices(chosen);
  accepted_ = true;
  Close();
}

bool Tprefs::StoredButUnusable(const StoredChoice& choice) const {
  if (!openSettings_) return false;
  TRegistry settings = openSettings_();
  if (!settings.OpenKey(choice.key, false)) return false;
  try {
    ReadStoredChoice(settings, choice);
    return false;
  } catch (const std::invalid_argument&) {
    return true;
  } catch (const ComponentError&) {
    return true;  // a value of the wrong type
  }
}

void Tprefs::ApplyChoices(const GameOptions& chosen) {
  game_->ApplyFullScreen(!chosen.startWindowed);
  game_->ApplyForceFeedback(chosen.forceFeedback);
  if (chosen.language != game_->Chosen().language) game_->ApplyLanguage(chosen.language);
  game_->ApplyScale(chosen.scale);
  game_->ApplyControls(chosen.controls);
}

void Tprefs::Button2Click() { Close(); }

void Tprefs::Button3Click() { ShowControls(ControlKeys::Today()); }

// The box is disabled, so this never runs; it is wired as the form had it.
void Tprefs::CheckBox3Click() {}
