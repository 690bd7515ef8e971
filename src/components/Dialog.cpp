/*
 * Keeps a dialog's focus and turns keys and clicks into clicks on its controls. Show resets the
 * focus, then the window system feeds KeyDown and ClickControl while the dialog stays visible. The
 * focus is an index into Controls; one equal to their count means that none has it.
 */
#include "components/Dialog.h"

#include "platform/UiEvent.h"
#include "platform/UiHost.h"
#include "platform/VirtualKeys.h"

// A field left taking keys when the dialog last closed takes none now.
void Dialog::Show() {
  for (TControl* control : Controls)
    if (control->Kind() == ControlKind::KeyField) static_cast<KeyField*>(control)->GiveUpKeys();
  visible_ = true;
  // Out of range, so the step forward begins at the first control.
  focus_ = Controls.size();
  MoveFocus(1);
}

void Dialog::ShowModal(UiHost& ui) {
  Show();
  ui.ShowDialog(*this);
}

void Dialog::MoveFocus(int step) {
  const std::size_t count = Controls.size();
  for (std::size_t tried = 0; tried < count; ++tried) {
    // Adding count keeps a backward step from wrapping: with 3 controls, -1 from 0 gives (0 + 3 -
    // 1) % 3 = 2.
    focus_ = focus_ >= count ? (step > 0 ? 0 : count - 1) : (focus_ + count + std::size_t(step)) % count;
    if (Controls[focus_]->TakesFocus()) return;
  }
  focus_ = count;
}

void Dialog::KeyDown(int virtualKey, unsigned shift) {
  TControl* focused = Focused();
  // Only a key the field declines goes on to the dialog's own handling.
  if (focused && focused->Kind() == ControlKind::KeyField && static_cast<KeyField*>(focused)->TakeKey(virtualKey))
    return;
  switch (virtualKey) {
    case VK_TAB:
      MoveFocus(shift & ssShift ? -1 : 1);
      break;
    case VK_DOWN:
      MoveFocus(1);
      break;
    case VK_UP:
      MoveFocus(-1);
      break;
    case VK_LEFT:
    case VK_RIGHT:
      if (focused && focused->Kind() == ControlKind::ComboBox)
        static_cast<TComboBox*>(focused)->Step(virtualKey == VK_LEFT ? -1 : 1);
      break;
    case VK_SPACE:
      if (focused) focused->Click();
      break;
    case VK_RETURN:
      // A focused button is the one Enter presses, as on Windows.
      if (focused && focused->Kind() == ControlKind::Button)
        focused->Click();
      else if (DefaultButton)
        DefaultButton->Click();
      break;
    case VK_ESCAPE:
      if (CancelButton) CancelButton->Click();
      break;
    default:
      break;
  }
}

void Dialog::Cancel() {
  KeyDown(VK_ESCAPE, 0);
  // Still open if there is no cancel button, its click closed nothing, or a key field took the
  // Esc.
  if (visible_) Close();
}

// A key field taking keys gives them up when another control is clicked.
void Dialog::ClickControl(TControl& control) {
  if (TControl* focused = Focused(); focused && focused != &control && focused->Kind() == ControlKind::KeyField)
    static_cast<KeyField*>(focused)->GiveUpKeys();
  // A control that takes no focus is still clicked, and the focus stays put.
  for (std::size_t i = 0; i < Controls.size(); ++i)
    if (Controls[i] == &control && control.TakesFocus()) focus_ = i;
  control.Click();
}
