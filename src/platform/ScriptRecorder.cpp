#include "platform/ScriptRecorder.h"

#include <cctype>

#include "platform/Script.h"
#include "platform/ScriptVerbs.h"
#include "platform/VirtualKeys.h"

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

}  // namespace

ScriptRecorder::ScriptRecorder(UiHost& inner, const std::string& path, bool startWindowed, std::string exitItem)
    : inner_(inner), out_(path), exitItem_(std::move(exitItem)) {
  out_ << "# recorded by zibbo-rure --record; replay with --headless --skip-loading --script FILE,\n"
          "# and add --verify to check that the game still plays the same\n";
  checks_.Display(startWindowed);
}

void ScriptRecorder::CheckFrame(std::uint32_t digest, std::string state) {
  frameDigest_ = digest;
  lastState_ = std::move(state);
}

void ScriptRecorder::Finish() { checks_.End(pass_, lastState_); }

void ScriptRecorder::CreateGameWindow(TMainMenu& menu) {
  inner_.CreateGameWindow(menu);
  gameWindow_ = true;
}

std::optional<UiEvent> ScriptRecorder::PollEvent() {
  std::optional<UiEvent> event = inner_.PollEvent();
  if (event && gameWindow_) {
    const std::string line = LineFor(*event, pass_);
    if (!line.empty()) out_ << line << '\n' << std::flush;
  }
  return event;
}

void ScriptRecorder::EndPass(bool ranFrame) {
  inner_.EndPass(ranFrame);
  if (!gameWindow_) return;
  checks_.Pass(pass_, ranFrame ? frameDigest_ : std::nullopt);
  frameDigest_.reset();
  ++pass_;
}

std::string ScriptRecorder::LineFor(const UiEvent& event, int pass) {
  using enum ScriptEvent::Kind;
  switch (event.type) {
    case UiEvent::Type::KeyDown: {
      const std::string name = KeyNameOf(event.key);
      if (name.empty()) return "";
      if (held_.count(event.key) || pressed_.count(event.key))
        return RepeatCounts(event.key) ? Line(pass, Repeat) + " " + name + Modifiers(event.shift) : "";
      if (event.shift & (ssAlt | ssCtrl)) {
        pressed_.insert(event.key);
        return Line(pass, Key) + " " + name + Modifiers(event.shift);
      }
      held_.insert(event.key);
      return Line(pass, Hold) + " " + name;
    }
    case UiEvent::Type::KeyUp:
      if (pressed_.erase(event.key)) return "";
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
