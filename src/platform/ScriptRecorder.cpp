#include "platform/ScriptRecorder.h"

#include "platform/Script.h"

ScriptRecorder::ScriptRecorder(UiHost& inner, const std::string& path) : inner_(inner), out_(path) {
  out_ << "# recorded by zibbo-rure --record; replay with --headless --skip-loading --script\n";
}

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
  if (gameWindow_) ++pass_;
}

std::string ScriptRecorder::LineFor(const UiEvent& event, int pass) {
  const std::string at = std::to_string(pass) + " ";
  switch (event.type) {
    case UiEvent::Type::KeyDown: {
      const std::string name = KeyNameOf(event.key);
      if (name.empty() || held_.count(event.key) || pressed_.count(event.key)) return "";
      if (event.shift & (ssAlt | ssCtrl)) {
        pressed_.insert(event.key);
        std::string line = at + "key " + name;
        if (event.shift & ssAlt) line += " alt";
        if (event.shift & ssShift) line += " shift";
        if (event.shift & ssCtrl) line += " ctrl";
        return line;
      }
      held_.insert(event.key);
      return at + "hold " + name;
    }
    case UiEvent::Type::KeyUp:
      if (pressed_.erase(event.key)) return "";
      if (!held_.erase(event.key)) return "";
      return at + "release " + KeyNameOf(event.key);
    case UiEvent::Type::Character:
      // A space cannot stand alone on a line; it only resets the typed codes.
      if (event.character == ' ' || KeyCodeOfCharacter(event.character) == 0) return "";
      return at + "char " + std::string(1, event.character);
    case UiEvent::Type::MenuCommand:
      return at + "menu " + event.item;
    case UiEvent::Type::Activate:
      return at + "activate";
    case UiEvent::Type::Deactivate:
      return at + "deactivate";
    default:
      return "";
  }
}
