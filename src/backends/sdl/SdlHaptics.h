#pragma once
#include <SDL_haptic.h>
#include <SDL_joystick.h>

#include <map>

#include "backends/sdl/HapticMapping.h"
#include "backends/sdl/SdlGamepad.h"
#include "components/ForceFeedbackEffect.h"
#include "components/RumbleMix.h"
#include "platform/InputDevices.h"

// Force feedback on the gamepad: the effect as a haptic effect where the
// device has that kind (a periodic sine, a constant force), otherwise the
// gamepad's rumble motors. Groups do nothing themselves; without a device
// nothing happens at all.
class SdlHaptics : public ForceFeedback {
 public:
  explicit SdlHaptics(SdlGamepad& gamepad);
  ~SdlHaptics() override;
  SdlHaptics(const SdlHaptics&) = delete;
  SdlHaptics& operator=(const SdlHaptics&) = delete;

  void Start(const ForceFeedbackEffect& effect) override;
  void Stop(const ForceFeedbackEffect& effect) override;

 private:
  // The haptic device of the gamepad as it is now; null when it has none.
  SDL_Haptic* Haptic();
  void Detach();
  bool StartHaptic(const ForceFeedbackEffect& effect);
  void ApplyRumble();

  SdlGamepad& gamepad_;
  bool started_ = false;
  SDL_JoystickID attachedTo_ = -1;
  SDL_Haptic* haptic_ = nullptr;
  std::map<const ForceFeedbackEffect*, int> uploaded_;
  RumbleMix rumbling_;
};
