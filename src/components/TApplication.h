#pragma once
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "components/EventLog.h"
#include "components/TDXTimer.h"
#include "components/TTimer.h"
#include "platform/Backend.h"
#include "platform/UiEvent.h"

// The application object: one message loop on one thread. Each pass hands
// the waiting messages to the forms, fires the form timers that are due and
// then, when idle, the frame timer.
class TApplication {
 public:
  explicit TApplication(Backend& backend) : backend_(backend) {}

  std::string Title;
  EventLog Events;
  std::function<void(const UiEvent&)> OnMessage;

  Backend& Devices() { return backend_; }
  bool Active() const { return active_; }
  bool Terminated() const { return terminated_; }
  // The message loop stops after the handler that asked; the trace of the
  // frame that ends the program says "end".
  void Terminate() {
    if (!terminated_) Events.Add("end");
    terminated_ = true;
  }

  void AddTimer(TTimer& timer) { timers_.push_back(&timer); }
  void SetFrameTimer(TDXTimer* timer) { frameTimer_ = timer; }

  void Run();

  // Runs a handler; an error it raises ends it and is shown in the standard
  // error box, as the form framework did.
  template <class Handler>
  void Guard(Handler&& handler) {
    try {
      handler();
    } catch (const std::exception& error) {
      ShowException(error);
    }
  }
  void ShowException(const std::exception& error);
  void MessageBox(const std::string& text);

 private:
  void Dispatch(const UiEvent& event);
  std::optional<std::uint32_t> NextTimerDeadline() const;

  Backend& backend_;
  bool active_ = true;
  bool terminated_ = false;
  std::vector<TTimer*> timers_;
  TDXTimer* frameTimer_ = nullptr;
};
