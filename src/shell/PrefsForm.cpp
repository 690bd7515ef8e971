#include "shell/PrefsForm.h"

#include <string>

#include "shell/MainForm.h"

Tprefs* prefs = nullptr;

namespace {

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

}  // namespace

Tprefs::Tprefs(TApplication& application, SettingsStore openSettings)
    : application_(application), openSettings_(std::move(openSettings)) {
  Design(Button1, "Button1", "OK", 164, 157, 75, 25, 0);
  Design(Button2, "Button2", "Cancel", 76, 157, 75, 25, 1);
  Design(GroupBox1, "GroupBox1", "Secenekler", 8, 8, 233, 137, 2);
  Design(CheckBox2, "CheckBox2", "Start Full Screen", 24, 32, 161, 17, 1, &GroupBox1);
  Design(CheckBox1, "CheckBox1", "Force FeedBack Enabled", 24, 56, 161, 17, 0, &GroupBox1);
  Design(CheckBox3, "CheckBox3", "Hardware Acceleration", 24, 80, 161, 17, 2, &GroupBox1);
  CheckBox1.Checked = CheckBox2.Checked = CheckBox3.Checked = true;
  CheckBox3.Enabled = false;
  Button1.OnClick = Guarded(&Tprefs::Button1Click);
  Button2.OnClick = Guarded(&Tprefs::Button2Click);
  CheckBox3.OnClick = Guarded(&Tprefs::CheckBox3Click);
  Guarded(&Tprefs::FormCreate)();
}

std::function<void()> Tprefs::Guarded(void (Tprefs::*handler)()) {
  return [this, handler] { application_.Guard([this, handler] { (this->*handler)(); }); };
}

void Tprefs::FormCreate() {
  TRegistry settings = openSettings_();
  settings.OpenKey(kOptionsKey, true);
  ReadBox(settings, "Fullscreen", CheckBox2);
  ReadBox(settings, "ForceFeedback", CheckBox1);
}

// OK: the full-screen toggle runs first, so a game in full screen with the
// box checked goes to a window. When storing fails the dialog stays open.
void Tprefs::Button1Click() {
  if (CheckBox2.Checked) MainForm->OptionFullScreenClick();
  TRegistry settings = openSettings_();
  settings.OpenKey(kOptionsKey, true);
  WriteBox(settings, "Fullscreen", CheckBox2);
  WriteBox(settings, "ForceFeedback", CheckBox1);
  visible_ = false;
}

void Tprefs::Button2Click() { visible_ = false; }

// The box is disabled, so this never runs; it is wired as the form had it.
void Tprefs::CheckBox3Click() {}
