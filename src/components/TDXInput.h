#pragma once
#include <array>
#include <cstdint>

#include "components/EventLog.h"
#include "components/ForceFeedbackEffect.h"
#include "platform/InputDevices.h"

constexpr int kInputStateCount = 36;
using TInputStates = std::uint64_t;  // bit n: input state n
constexpr TInputStates InputBit(int state) { return TInputStates(1) << state; }
// Three virtual-key codes per input state, 0 for an empty slot.
using TKeyAssigns = std::array<std::array<int, 3>, kInputStateCount>;

struct JoystickSettings {
  bool Enabled = true, BindInputStates = true, ForceFeedback = true, AutoCenter = true;
  int ID = 0;
  int DeadZoneX = 50, DeadZoneY = 50, DeadZoneZ = 50;  // percent of the range
  int RangeX = 1000, RangeY = 1000, RangeZ = 1000;
};

// The input component: keyboard, joystick and mouse all hold the same 36
// input states; Update turns what they hold into press and release edges.
class TDXInput {
 public:
  TDXInput(InputDevices& devices, ForceFeedback& feedback) : devices_(devices), feedback_(feedback) {}

  TKeyAssigns KeyAssigns{};
  JoystickSettings Joystick;
  // The pad button (counted from 0) that holds the first button's state;
  // it and the first button trade states. 0: button k holds state 4 + k.
  int FireButton = 0;
  bool MouseBindInputStates = true;
  // Each device's effect tree; the root is named "Effects".
  ForceFeedbackEffect JoystickEffects;
  ForceFeedbackEffect KeyboardEffects;
  ForceFeedbackEffect MouseEffects;

  TInputStates States = 0;
  // Where a start that the joystick's ForceFeedback switch held back is
  // noted, as "effect-off:NAME"; none: nowhere.
  EventLog* Events = nullptr;

  // A bit is set when its sources start holding it and cleared when they
  // stop; a bit cleared by the game stays clear until the next press.
  void Update();
  // What the devices hold right now.
  TInputStates HeldNow();
  // Joystick axis value scaled to -range..range, 0 inside the dead zone.
  static int ScaleAxis(int raw, int range, int deadZonePercent);

  // With the joystick's ForceFeedback off, neither reaches the device.
  void StartEffect(ForceFeedbackEffect& effect);
  void StopEffect(ForceFeedbackEffect& effect);

 private:
  InputDevices& devices_;
  ForceFeedback& feedback_;
  void StartChildren(ForceFeedbackEffect& effect);

  TInputStates previousHeld_ = 0;
};
