#include "replay/ScriptPlayer.h"

#include <algorithm>

#include "platform/VirtualKeys.h"
#include "replay/ScriptExpansion.h"

namespace {

constexpr int kFastForward = 4;

}  // namespace

ScriptPlayer::ScriptPlayer(UiHost& ui, InputDevices& player, std::vector<ScriptEvent> script, int endPass,
                           Watcher watcher)
    : UiHostFilter(ui), player_(player), endPass_(endPass), watcher_(std::move(watcher)) {
  // The loading screen's clicks count its own steps; a replay in a window
  // starts at the game window.
  std::erase_if(script, [](const ScriptEvent& event) {
    return event.kind == ScriptEvent::Kind::Click;
  });
  std::stable_sort(script.begin(), script.end(), [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; });
  script_ = std::move(script);
}

std::optional<UiEvent> ScriptPlayer::PollEvent() {
  if (playing_ && GameWindowOpen() && Pass() >= endPass_) Finish();
  if (!playing_) return UiHostFilter::PollEvent();
  // The watcher's input first; while paused the loop waits here, between
  // two passes, and no frame runs.
  for (;;) {
    if (std::optional<UiEvent> event = UiHostFilter::PollEvent()) {
      if (PassesThrough(*event)) return event;
      continue;
    }
    if (!paused_) break;
    Idle(std::nullopt);
  }
  if (!GameWindowOpen()) return std::nullopt;
  while (next_ < script_.size() && script_[next_].pass <= Pass()) ExpandScriptEvent(script_[next_++], keys_, pending_);
  if (pending_.empty()) return std::nullopt;
  UiEvent event = std::move(pending_.front());
  pending_.pop_front();
  return event;
}

bool ScriptPlayer::PassesThrough(const UiEvent& event) {
  switch (event.type) {
    case UiEvent::Type::KeyDown:
      if (event.key == VK_F3) Pause(!paused_);
      if (event.key == VK_TAB && watcher_.speed) watcher_.speed(kFastForward);
      return event.key == VK_F4 || event.key == VK_ESCAPE || (event.key == VK_RETURN && (event.shift & ssAlt));
    case UiEvent::Type::KeyUp:
      if (event.key == VK_TAB && watcher_.speed) watcher_.speed(1);
      return false;
    case UiEvent::Type::MenuCommand:
      return event.item == "OptionFullScreen" || event.item == "OptionSound" || event.item == "OptionShowFPS" ||
             event.item == "GameExit";
    case UiEvent::Type::LoadingClick:
    case UiEvent::Type::CloseGameWindow:
    case UiEvent::Type::Quit:
      return true;
    // Typed characters, and the focus, which would stop the frames the
    // recording ran: the recording has its own.
    default:
      return false;
  }
}

void ScriptPlayer::ShowDialog(Dialog& dialog) {
  if (!playing_ || !GameWindowOpen() || !EndDialogAsScripted(dialog, keys_, Pass(), true)) UiHostFilter::ShowDialog(dialog);
}

MouseReading ScriptPlayer::Mouse() {
  // The watcher's own motion is read as it goes: spent, not saved up for the
  // end of the recording.
  const MouseReading moved = player_.Mouse();
  return playing_ ? keys_.Mouse() : moved;
}

void ScriptPlayer::Pause(bool paused) {
  paused_ = paused;
  if (watcher_.paused) watcher_.paused(paused);
}

void ScriptPlayer::Finish() {
  playing_ = false;
  if (paused_) Pause(false);
  if (watcher_.speed) watcher_.speed(1);
  if (watcher_.ended) watcher_.ended();
}
