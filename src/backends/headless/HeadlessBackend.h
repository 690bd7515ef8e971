#pragma once
#include <iosfwd>
#include <vector>

#include "backends/headless/HeadlessScreen.h"
#include "backends/headless/HeadlessUi.h"
#include "backends/headless/NullAudio.h"
#include "backends/headless/ScriptedDevices.h"
#include "backends/headless/VirtualClock.h"
#include "platform/Backend.h"

// No window, no sound card: a virtual clock, input from a script, frames
// kept in memory. The same script always gives the same run.
class HeadlessBackend {
 public:
  HeadlessBackend(int fps, std::vector<ScriptEvent> script, std::ostream& messages);
  Backend& Devices() { return devices_; }
  HeadlessUi& Ui() { return ui_; }
  HeadlessScreen& Display() { return screen_; }
  NullAudio& Audio() { return audio_; }
  void Attach(EventLog& events) {
    ui_.Attach(events);
    feedback_.Attach(events);
  }

 private:
  VirtualClock clock_;
  HeadlessScreen screen_;
  NullAudio audio_;
  ScriptedInput input_;
  RecordingFeedback feedback_;
  HeadlessUi ui_;
  Backend devices_;
};
