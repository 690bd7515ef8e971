#pragma once
#include <functional>
#include <string>

// A dialog's standard controls as the form designer left them: name,
// caption, place (relative to the parent control, or to the form when
// there is none), tab order and whether they take input. A click on an
// enabled control runs its OnClick handler.
struct TControl {
  std::string Name;
  std::string Caption;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int TabOrder = 0;
  bool Enabled = true;
  const TControl* Parent = nullptr;
  std::function<void()> OnClick;

  virtual void Click() {
    if (Enabled && OnClick) OnClick();
  }
};

using TButton = TControl;
using TGroupBox = TControl;

// A click on an enabled box toggles its mark before OnClick runs.
struct TCheckBox : TControl {
  bool Checked = false;

  void Click() override {
    if (!Enabled) return;
    Checked = !Checked;
    TControl::Click();
  }
};
