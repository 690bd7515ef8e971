#pragma once
#include <deque>
#include <optional>
#include <set>
#include <utility>

#include "components/Dialog.h"
#include "platform/InputDevices.h"

// Input held by a script: keys go down and up as its lines say; the mouse
// and the pad read as its lines say, one line a look, the mouse still and
// no pad plugged in once they are spent; and the dialogs it recorded end as
// they ended.
class ScriptedInput : public InputDevices {
 public:
  void Press(int virtualKey) { held_.insert(virtualKey); }
  void Release(int virtualKey) { held_.erase(virtualKey); }
  void ReadMouseNext(const MouseReading& reading) { mouse_.push_back(reading); }
  void ReadPadNext(const JoystickReading& reading) { pad_.push_back(reading); }
  bool KeyDown(int virtualKey) override { return held_.count(virtualKey) != 0; }
  JoystickReading Joystick() override { return Next(pad_); }
  MouseReading Mouse() override { return Next(mouse_); }

  // A line of the dialog that opens at the pass of the next ending.
  void SetDialogValue(std::string name, std::string value) {
    building_.values.emplace_back(std::move(name), std::move(value));
  }
  // The dialog opened at the pass ends so, with the values set before.
  void EndDialog(int pass, bool accepted) {
    building_.accepted = accepted;
    dialogs_.emplace_back(pass, std::move(building_));
    building_ = {};
  }
  // How the dialog opened at the pass ended, if the script says; the
  // endings of dialogs the run never opened before it are dropped.
  std::optional<DialogOutcome> DialogEnding(int pass) {
    while (!dialogs_.empty() && dialogs_.front().first < pass) dialogs_.pop_front();
    if (dialogs_.empty() || dialogs_.front().first != pass) return std::nullopt;
    DialogOutcome outcome = std::move(dialogs_.front().second);
    dialogs_.pop_front();
    return outcome;
  }

 private:
  template <typename Reading>
  static Reading Next(std::deque<Reading>& readings) {
    if (readings.empty()) return {};
    const Reading next = readings.front();
    readings.pop_front();
    return next;
  }

  std::set<int> held_;
  std::deque<MouseReading> mouse_;
  std::deque<JoystickReading> pad_;
  DialogOutcome building_;
  std::deque<std::pair<int, DialogOutcome>> dialogs_;
};
