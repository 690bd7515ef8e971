#pragma once
#include "components/EventLog.h"
#include "components/ForceFeedbackEffect.h"
#include "platform/InputDevices.h"

// Writes the effects the game starts and stops into the trace's events, and
// hands them on to the real device where there is one.
class RecordingFeedback : public ForceFeedback {
 public:
  explicit RecordingFeedback(ForceFeedback* device = nullptr) : device_(device) {}
  void Attach(EventLog& events) { events_ = &events; }
  void Start(const ForceFeedbackEffect& effect) override {
    if (events_) events_->Add("effect-start:" + effect.Name);
    if (device_) device_->Start(effect);
  }
  void Stop(const ForceFeedbackEffect& effect) override {
    if (events_) events_->Add("effect-stop:" + effect.Name);
    if (device_) device_->Stop(effect);
  }

 private:
  ForceFeedback* device_;
  EventLog* events_ = nullptr;
};
