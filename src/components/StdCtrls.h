#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

enum class ControlKind { Button, GroupBox, CheckBox, ComboBox, KeyField };

// A dialog's standard controls as the form designer left them: name,
// caption, place (relative to the parent control, or to the form when
// there is none), tab order and whether they take input. A click on an
// enabled control runs its OnClick handler.
struct TControl {
  virtual ~TControl() = default;
  std::string Name;
  std::string Caption;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  int TabOrder = 0;
  bool Enabled = true;
  const TControl* Parent = nullptr;
  std::function<void()> OnClick;

  virtual ControlKind Kind() const = 0;
  // Whether the focus can rest on it.
  virtual bool TakesFocus() const { return Enabled; }
  virtual void Click() {
    if (Enabled && OnClick) OnClick();
  }
};

struct TButton : TControl {
  ControlKind Kind() const override { return ControlKind::Button; }
};

// A frame round other controls, with its caption in the frame's top edge.
struct TGroupBox : TControl {
  ControlKind Kind() const override { return ControlKind::GroupBox; }
  bool TakesFocus() const override { return false; }
};

// A click on an enabled box toggles its mark before OnClick runs.
struct TCheckBox : TControl {
  bool Checked = false;

  ControlKind Kind() const override { return ControlKind::CheckBox; }
  void Click() override {
    if (!Enabled) return;
    Checked = !Checked;
    TControl::Click();
  }
};

// A caption and, from FieldLeft on, a field showing one of its items. A
// click steps to the next item, round to the first; Step moves either way
// and stops at the ends, as a list's arrow keys do.
struct TComboBox : TControl {
  std::vector<std::string> Items;
  int ItemIndex = 0;
  int FieldLeft = 0;

  ControlKind Kind() const override { return ControlKind::ComboBox; }
  std::string Text() const { return ItemIndex >= 0 && ItemIndex < int(Items.size()) ? Items[std::size_t(ItemIndex)] : ""; }
  void Click() override;
  void Step(int delta);
};

// A caption and, from FieldLeft on, the names of up to three keys. A click
// starts taking keys: the first key pressed then replaces the old ones and
// each further one joins it, up to three; Enter ends taking them, Esc gives
// them up and keeps the old ones, and so does the dialog's closing. Refuses
// says why a key cannot be taken (empty when it can); the field shows that
// reason until the next key.
struct KeyField : TControl {
  using Keys = std::array<int, 3>;  // virtual-key codes, 0 for an empty slot
  Keys Value{};
  int FieldLeft = 0;
  std::function<std::string(int)> Refuses;

  ControlKind Kind() const override { return ControlKind::KeyField; }
  bool Taking() const { return taking_; }
  // The key names, or while taking keys what is taken so far and a prompt,
  // or why the last key pressed was refused.
  std::string Text() const;
  void Click() override;
  // A key while taking keys; false when the field was not taking any.
  bool TakeKey(int virtualKey);
  // Ends taking keys, keeping the old ones.
  void GiveUpKeys();

 private:
  bool taking_ = false;
  Keys before_{};
  int taken_ = 0;
  std::string refused_;  // why the last key was not taken
};

// The keys' names as a script spells them, separated by spaces.
std::string KeyNames(const KeyField::Keys& keys);
