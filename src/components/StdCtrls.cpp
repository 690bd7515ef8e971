/*
 * Turns clicks and key presses into a combo box's chosen item or a key field's list of keys. A key
 * field moves between two states: Click saves the old keys and starts taking, TakeKey adds keys or
 * ends it, and GiveUpKeys puts back what Click saved. OnClick runs through TControl::Click.
 */
#include "components/StdCtrls.h"

#include <algorithm>

#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"

void TComboBox::Click() {
  if (!Enabled || Items.empty()) return;
  ItemIndex = (ItemIndex + 1) % int(Items.size());
  TControl::Click();
}

void TComboBox::Step(int delta) {
  if (!Enabled || Items.empty()) return;
  ItemIndex = std::clamp(ItemIndex + delta, 0, int(Items.size()) - 1);
}

std::string KeyNames(const KeyField::Keys& keys) {
  std::string text;
  for (int key : keys) {
    if (key == 0) continue;
    if (!text.empty()) text += ' ';
    text += KeyNameOf(key);
  }
  return text;
}

std::string KeyField::Text() const {
  if (taking_ && !refused_.empty()) return refused_;
  if (taking_ && taken_ == 0) return "press keys, Enter ends";
  return KeyNames(Value) + (taking_ ? " ..." : "");
}

void KeyField::Click() {
  if (!Enabled || taking_) return;
  taking_ = true;
  before_ = Value;
  taken_ = 0;
  refused_.clear();
}

void KeyField::GiveUpKeys() {
  if (taking_) Value = before_;
  taking_ = false;
  refused_.clear();
}

bool KeyField::TakeKey(int virtualKey) {
  if (!taking_) return false;
  refused_.clear();
  if (virtualKey == VK_ESCAPE) {
    GiveUpKeys();
  } else if (virtualKey == VK_RETURN) {
    taking_ = false;
    // Enter before any key was taken leaves Value as it was, so OnClick does not run.
    if (taken_ > 0) TControl::Click();
  } else if (Refuses && !(refused_ = Refuses(virtualKey)).empty()) {
    // Shown until the next key.
  } else if (std::find(Value.begin(), Value.begin() + taken_, virtualKey) == Value.begin() + taken_) {
    // Old keys stay until the first accepted one, and the duplicate search covers only the taken_
    // slots: with {65, 66, 0} held, pressing 66 gives {66, 0, 0}.
    if (taken_ == 0) Value = {};
    Value[std::size_t(taken_++)] = virtualKey;
    if (taken_ == int(Value.size())) {
      taking_ = false;
      TControl::Click();
    }
  }
  return true;
}
