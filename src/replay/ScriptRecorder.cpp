#include "replay/ScriptRecorder.h"

#include <algorithm>
#include <cctype>
#include <ostream>

#include "components/Dialog.h"
#include "platform/KeyNames.h"
#include "platform/VirtualKeys.h"
#include "replay/Script.h"
#include "replay/ScriptVerbs.h"

namespace {

// Keys whose key-down message does something of its own, so that their
// auto-repeat counts: the menu's function keys, Esc and Alt+Enter.
bool RepeatCounts(int virtualKey) {
  return (virtualKey >= VK_F1 && virtualKey <= VK_F12) || virtualKey == VK_ESCAPE || virtualKey == VK_RETURN;
}

// A line's start: the pass and the verb of that kind of event.
std::string Line(int pass, ScriptEvent::Kind kind) {
  return std::to_string(pass) + " " + std::string(ScriptWord(kind));
}

std::string Modifiers(unsigned shift) {
  std::string words;
  if (shift & ssAlt) words += " alt";
  if (shift & ssShift) words += " shift";
  if (shift & ssCtrl) words += " ctrl";
  return words;
}

// Every reading of a pass in which any was active, a line each in the order
// they were read, or none; then the pass's readings are spent.
template <typename Reading, typename Active, typename Spell>
void WriteReadings(std::ostream& out, int pass, ScriptEvent::Kind kind, std::vector<Reading>& readings, Active active,
                   Spell spell) {
  if (std::any_of(readings.begin(), readings.end(), active)) {
    for (const Reading& reading : readings) {
      out << Line(pass, kind) << ' ';
      spell(out, reading);
      out << '\n';
    }
    out << std::flush;
  }
  readings.clear();
}

}  // namespace

ScriptRecorder::ScriptRecorder(UiHost& inner, InputDevices& input, const std::string& path, bool startWindowed,
                               const std::vector<RecordedChoice>& choices, std::string exitItem)
    : UiHostFilter(inner), input_(input), out_(path), exitItem_(std::move(exitItem)) {
  out_ << "# recorded by zibbo-rure --record; replay with --headless --skip-loading --script FILE,\n"
          "# and add --verify to check that the game still plays the same\n";
  checks_.Display(startWindowed);
  for (const RecordedChoice& choice : choices) checks_.Choice(choice.name, choice.value);
}

void ScriptRecorder::CheckFrame(std::uint32_t digest, std::string state) {
  frameDigest_ = digest;
  lastState_ = std::move(state);
}

bool ScriptRecorder::Finish() {
  checks_.End(Pass(), lastState_);
  return out_.Close();
}

std::string ScriptRecorder::EndingHere() const {
  return Line(passesOver_, ScriptEvent::Kind::Menu) + " " + exitItem_ + "\n" + checks_.Ending(passesOver_, passedState_);
}

std::optional<UiEvent> ScriptRecorder::PollEvent() {
  std::optional<UiEvent> event = UiHostFilter::PollEvent();
  if (event && GameWindowOpen()) {
    const std::string line = LineFor(*event, Pass());
    if (!line.empty()) out_ << line << '\n' << std::flush;
  }
  return event;
}

MouseReading ScriptRecorder::Mouse() {
  const MouseReading reading = input_.Mouse();
  if (GameWindowOpen()) mouse_.push_back(reading);
  return reading;
}

JoystickReading ScriptRecorder::Joystick() {
  const JoystickReading reading = input_.Joystick();
  if (GameWindowOpen()) pad_.push_back(reading);
  return reading;
}

void ScriptRecorder::ShowDialog(Dialog& dialog) {
  UiHostFilter::ShowDialog(dialog);
  if (!GameWindowOpen()) return;
  using enum ScriptEvent::Kind;
  if (const std::optional<DialogOutcome> outcome = dialog.Outcome()) {
    for (const auto& [name, value] : outcome->values) out_ << Line(Pass(), DialogValue) << ' ' << name << ' ' << value << '\n';
    out_ << Line(Pass(), DialogClose) << (outcome->accepted ? " ok" : " cancel") << '\n';
  }
  // The dialog took the key-up of a key let go meanwhile; a replay lets it go
  // as the dialog closes, rather than hold it to the end.
  for (auto key = held_.begin(); key != held_.end();) {
    if (input_.KeyDown(*key)) {
      ++key;
      continue;
    }
    out_ << Line(Pass(), Release) << ' ' << KeyNameOf(*key) << '\n';
    key = held_.erase(key);
  }
  out_ << std::flush;
}

void ScriptRecorder::EndPass(bool ranFrame) {
  // Every reading of a pass in which the mouse or the pad did anything,
  // still ones too: a replay hands them out one a look, in the order they
  // were read. A pad at rest reads as no pad to the game.
  WriteReadings(out_, Pass(), ScriptEvent::Kind::Mouse, mouse_, [](const MouseReading& reading) {
    return reading.dx != 0 || reading.dy != 0 || reading.buttons != 0;
  }, [](std::ostream& line, const MouseReading& reading) {
    line << reading.dx << ' ' << reading.dy << ' ' << reading.buttons;
  });
  WriteReadings(out_, Pass(), ScriptEvent::Kind::Pad, pad_, [](const JoystickReading& reading) {
    return reading.connected && (reading.x != 0 || reading.y != 0 || reading.z != 0 || reading.buttons != 0);
  }, [](std::ostream& line, const JoystickReading& reading) {
    if (reading.connected) line << reading.x << ' ' << reading.y << ' ' << reading.z << ' ' << reading.buttons;
    else line << "0 0 0 0";
  });
  if (GameWindowOpen()) {
    checks_.Pass(Pass(), ranFrame ? frameDigest_ : std::nullopt);
    frameDigest_.reset();
    passesOver_ = Pass() + 1;
    passedState_ = lastState_;
  }
  UiHostFilter::EndPass(ranFrame);
}

std::string ScriptRecorder::LineFor(const UiEvent& event, int pass) {
  using enum ScriptEvent::Kind;
  switch (event.type) {
    case UiEvent::Type::KeyDown: {
      const std::string name = KeyNameOf(event.key);
      if (name.empty()) return "";
      // Every modifier goes with the key: Shift+F2 is no F2, and a key
      // held with Ctrl or Alt still steers or fires while it is down.
      if (!held_.insert(event.key).second)
        return RepeatCounts(event.key) ? Line(pass, Repeat) + " " + name + Modifiers(event.shift) : "";
      return Line(pass, Hold) + " " + name + Modifiers(event.shift);
    }
    case UiEvent::Type::KeyUp:
      if (!held_.erase(event.key)) return "";
      return Line(pass, Release) + " " + KeyNameOf(event.key);
    case UiEvent::Type::Character: {
      // Letters and digits read as themselves; every other character, a
      // space or a Turkish letter, by its code. Each one counts: it breaks
      // off a code being typed.
      const auto code = static_cast<unsigned char>(event.character);
      if (std::isalnum(code) && code < 128) return Line(pass, Char) + " " + std::string(1, event.character);
      return Line(pass, CharCode) + " " + std::to_string(code);
    }
    case UiEvent::Type::MenuCommand:
      return Line(pass, Menu) + " " + event.item;
    case UiEvent::Type::Activate:
      return Line(pass, Activate);
    case UiEvent::Type::Deactivate:
      return Line(pass, Deactivate);
    // The window closed or the session ended: the menu's exit does the same.
    case UiEvent::Type::CloseGameWindow:
    case UiEvent::Type::Quit:
      return Line(pass, Menu) + " " + exitItem_;
    default:
      return "";
  }
}
