#pragma once
#include <set>

#include "platform/EventLog.h"
#include "platform/ForceFeedbackEffect.h"
#include "platform/InputDevices.h"

// Input held by a script: keys go down and up as its lines say; there is no
// joystick and no mouse movement.
class ScriptedInput : public InputDevices {
 public:
  void Press(int virtualKey) { held_.insert(virtualKey); }
  void Release(int virtualKey) { held_.erase(virtualKey); }
  bool KeyDown(int virtualKey) override { return held_.count(virtualKey) != 0; }
  JoystickReading Joystick() override { return {}; }
  MouseReading Mouse() override { return {}; }

 private:
  std::set<int> held_;
};

// Writes the effects the game starts and stops into the trace's events.
class RecordingFeedback : public ForceFeedback {
 public:
  void Attach(EventLog& events) { events_ = &events; }
  void Start(const ForceFeedbackEffect& effect) override {
    if (events_) events_->Add("effect-start:" + effect.Name);
  }
  void Stop(const ForceFeedbackEffect& effect) override {
    if (events_) events_->Add("effect-stop:" + effect.Name);
  }

 private:
  EventLog* events_ = nullptr;
};
