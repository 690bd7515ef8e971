/*
 * Runs the program's loop until terminated_ is set. Waiting events go first, then due timers; only
 * a pass that had neither reaches the frame timer or Idle. Handlers run inside Guard, so a
 * std::exception ends just that handler and is shown in a message box while the loop goes on.
 */
#include "components/TApplication.h"

void TApplication::Run() {
  while (!terminated_) {
    bool handled = false;
    while (auto event = backend_.ui.PollEvent()) {
      Dispatch(*event);
      handled = true;
      // Events still waiting stay unread once a handler has asked to end.
      if (terminated_) return;
    }
    const std::uint32_t now = backend_.clock.TickCount();
    for (TTimer* timer : timers_)
      if (timer->IsDue(now)) {
        Guard([&] { timer->Fire(now); });
        handled = true;
      }
    if (terminated_) return;
    // Like a window system's loop: idle work (the frame) runs only once no
    // message is waiting.
    if (handled) continue;
    const bool frame = frameTimer_ && frameTimer_->ShouldFire(active_);
    if (frame)
      Guard([&] { frameTimer_->Fire(backend_.clock.TickCount()); });
    else
      backend_.ui.Idle(NextTimerDeadline());
    backend_.ui.EndPass(frame);
  }
}

void TApplication::Dispatch(const UiEvent& event) {
  switch (event.type) {
    case UiEvent::Type::Quit:
      Terminate();
      return;
    case UiEvent::Type::Activate:
    case UiEvent::Type::Deactivate: {
      const bool active = event.type == UiEvent::Type::Activate;
      // A repeated notice of the same state is dropped, so the frame timer's handlers run only on
      // a change.
      if (active == active_) return;
      active_ = active;
      if (frameTimer_) {
        auto& handler = active ? frameTimer_->OnActivate : frameTimer_->OnDeactivate;
        if (handler) Guard(handler);
      }
      return;
    }
    default:
      if (OnMessage) Guard([&] { OnMessage(event); });
  }
}

std::optional<std::uint32_t> TApplication::NextTimerDeadline() const {
  std::optional<std::uint32_t> next;
  const std::uint32_t now = backend_.clock.TickCount();
  // Due times are compared by their signed distance from now, which survives the tick counter's
  // wrap: at now 0xFFFFFFF0, a due time of 0x10 counts as 32 ahead. An overdue timer has a
  // negative distance and comes first.
  for (const TTimer* timer : timers_)
    if (timer->Enabled() && (!next || std::int32_t(timer->Due() - now) < std::int32_t(*next - now))) next = timer->Due();
  return next;
}

void TApplication::ShowException(const std::exception& error) { MessageBox(error.what()); }

void TApplication::MessageBox(const std::string& text) {
  Events.Add("message:" + text);
  backend_.ui.ShowMessage(Title, text);
}
