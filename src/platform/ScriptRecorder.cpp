#include "platform/ScriptRecorder.h"

#include <cctype>

#include "platform/Script.h"
#include "platform/VirtualKeys.h"

namespace {

// Keys whose key-down message does something of its own, so that their
// auto-repeat counts: the menu's function keys, Esc and Alt+Enter.
bool RepeatCounts(int virtualKey) {
  return (virtualKey >= VK_F1 && virtualKey <= VK_F12) || virtualKey == VK_ESCAPE || virtualKey == VK_RETURN;
}

std::string Modifiers(unsigned shift) {
  std::string words;
  if (shift & ssAlt) words += " alt";
  if (shift & ssShift) words += " shift";
  if (shift & ssCtrl) words += " ctrl";
  return words;
}

}  // namespace

ScriptRecorder::ScriptRecorder(UiHost& inner, const std::string& path, bool startWindowed)
    : UiHostFilter(inner), out_(path) {
  out_ << "# recorded by zibbo-rure --record; replay with --headless --skip-loading --script FILE,\n"
          "# and add --verify to check that the game still plays the same\n";
  checks_.Display(startWindowed);
}

void ScriptRecorder::CheckFrame(std::uint32_t digest, std::string state) {
  frameDigest_ = digest;
  lastState_ = std::move(state);
}

void ScriptRecorder::Finish() { checks_.End(Pass(), lastState_); }

std::optional<UiEvent> ScriptRecorder::PollEvent() {
  std::optional<UiEvent> event = UiHostFilter::PollEvent();
  if (event && GameWindowOpen()) {
    const std::string line = LineFor(*event, Pass());
    if (!line.empty()) out_ << line << '\n' << std::flush;
  }
  return event;
}

void ScriptRecorder::EndPass(bool ranFrame) {
  if (GameWindowOpen()) {
    checks_.Pass(Pass(), ranFrame ? frameDigest_ : std::nullopt);
    frameDigest_.reset();
  }
  UiHostFilter::EndPass(ranFrame);
}

std::string ScriptRecorder::LineFor(const UiEvent& event, int pass) {
  const std::string at = std::to_string(pass) + " ";
  switch (event.type) {
    case UiEvent::Type::KeyDown: {
      const std::string name = KeyNameOf(event.key);
      if (name.empty()) return "";
      if (held_.count(event.key) || pressed_.count(event.key))
        return RepeatCounts(event.key) ? at + "repeat " + name + Modifiers(event.shift) : "";
      if (event.shift & (ssAlt | ssCtrl)) {
        pressed_.insert(event.key);
        return at + "key " + name + Modifiers(event.shift);
      }
      held_.insert(event.key);
      return at + "hold " + name;
    }
    case UiEvent::Type::KeyUp:
      if (pressed_.erase(event.key)) return "";
      if (!held_.erase(event.key)) return "";
      return at + "release " + KeyNameOf(event.key);
    case UiEvent::Type::Character: {
      // Letters and digits read as themselves; every other character, a
      // space or a Turkish letter, by its code. Each one counts: it breaks
      // off a code being typed.
      const auto code = static_cast<unsigned char>(event.character);
      if (std::isalnum(code) && code < 128) return at + "char " + std::string(1, event.character);
      return at + "char-code " + std::to_string(code);
    }
    case UiEvent::Type::MenuCommand:
      return at + "menu " + event.item;
    case UiEvent::Type::Activate:
      return at + "activate";
    case UiEvent::Type::Deactivate:
      return at + "deactivate";
    // The window closed or the session ended: the menu's exit does the same.
    case UiEvent::Type::CloseGameWindow:
    case UiEvent::Type::Quit:
      return at + "menu GameExit";
    default:
      return "";
  }
}
