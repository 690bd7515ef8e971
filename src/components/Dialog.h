#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "components/StdCtrls.h"

class UiHost;

// What a player left in a dialog, for a recording: each line's value by
// its name, both as the dialog spells them, and whether OK closed it.
struct DialogOutcome {
  std::vector<std::pair<std::string, std::string>> values;
  bool accepted = false;
  bool operator==(const DialogOutcome&) const = default;
};

// A modal dialog as the form framework kept one: caption, outer size, the
// controls in tab order and the one with the focus. It answers the keys a
// dialog answers: Tab, Shift+Tab, Down and Up move the focus, Space clicks
// the focused control, Left and Right step a list, Enter clicks the default
// button and Esc the cancel button. A key field that is taking keys takes
// every key instead, until Enter or Esc, a click elsewhere or the dialog's
// next showing.
class Dialog {
 public:
  virtual ~Dialog() = default;

  std::string Caption;
  int Width = 0, Height = 0;
  std::vector<TControl*> Controls;  // in tab order
  TControl* DefaultButton = nullptr;
  TControl* CancelButton = nullptr;

  bool Visible() const { return visible_; }
  // Shown without waiting; the window system shows it with ShowModal.
  void Show();
  void Close() { visible_ = false; }
  // Shows the dialog and returns once it is closed; the window system runs
  // its loop meanwhile and hands the dialog its keys and clicks.
  void ShowModal(UiHost& ui);

  TControl* Focused() const { return focus_ < Controls.size() ? Controls[focus_] : nullptr; }
  void KeyDown(int virtualKey, unsigned shift);
  // Esc, as a player closes the dialog unchanged; closed even so when it has
  // no cancel button.
  void Cancel();

  // How its last showing ended, for a recording; none from a dialog that
  // cannot say.
  virtual std::optional<DialogOutcome> Outcome() const { return std::nullopt; }
  // Ends this showing as a recorded one ended: each named line set to its
  // value, then OK or Cancel clicked. A dialog that cannot take one is
  // cancelled.
  virtual void TakeOutcome(const DialogOutcome&) { Cancel(); }
  // A click of the pointer: the control takes the focus and the click.
  void ClickControl(TControl& control);

 private:
  void MoveFocus(int step);

  bool visible_ = false;
  std::size_t focus_ = 0;
};
