#pragma once
#include "components/RumbleMix.h"
#include "platform/InputDevices.h"

// Rumble on the page's pad, through its vibrationActuator where the browser
// has one, as the desktop rumbles a pad's motors.
class WebRumble : public ForceFeedback {
 public:
  void Start(const ForceFeedbackEffect& effect) override;
  void Stop(const ForceFeedbackEffect& effect) override;

 private:
  void Apply() const;
  RumbleMix rumbling_;
};
