/*
 * Merges keyboard, joystick and mouse into one set of input bits and passes force feedback effects
 * on to the device. HeldNow collects what is down at this moment; Update compares that with the
 * previous call and changes States only where something was pressed or released. Effects form
 * trees, and starting or stopping one covers all its descendants.
 */
#include "components/TDXInput.h"

#include <cstdlib>

int TDXInput::ScaleAxis(int raw, int range, int deadZonePercent) {
  // With range 1000 and a dead zone of 10 percent, raw 3300 scales to 100 and counts as 0, while
  // raw 3310 gives 101 and passes.
  const long scaled = long(raw) * range / 32768;
  const long dead = long(range) * deadZonePercent / 100;
  return std::labs(scaled) <= dead ? 0 : int(scaled);
}

TInputStates TDXInput::HeldNow() {
  TInputStates held = 0;
  for (int state = 0; state < kInputStateCount; ++state)
    for (int key : KeyAssigns[std::size_t(state)])
      if (key != 0 && devices_.KeyDown(key)) held |= InputBit(state);

  if (Joystick.Enabled && Joystick.BindInputStates) {
    const JoystickReading js = devices_.Joystick();
    if (js.connected) {
      const int x = ScaleAxis(js.x, Joystick.RangeX, Joystick.DeadZoneX);
      const int y = ScaleAxis(js.y, Joystick.RangeY, Joystick.DeadZoneY);
      if (x < 0) held |= InputBit(2);
      if (x > 0) held |= InputBit(3);
      if (y < 0) held |= InputBit(0);
      if (y > 0) held |= InputBit(1);
      for (int k = 0; k + 4 < kInputStateCount; ++k) {
        // FireButton and button 0 trade places: if FireButton is 2, state 4 reads button 2 and
        // state 6 reads button 0.
        const int button = k == 0 ? FireButton : (k == FireButton ? 0 : k);
        if (js.buttons & (1u << button)) held |= InputBit(4 + k);
      }
    }
  }
  if (MouseBindInputStates) {
    const MouseReading mouse = devices_.Mouse();
    if (mouse.dx < 0) held |= InputBit(2);
    if (mouse.dx > 0) held |= InputBit(3);
    if (mouse.dy < 0) held |= InputBit(0);
    if (mouse.dy > 0) held |= InputBit(1);
    for (int b = 0; b < 3; ++b)
      if (mouse.buttons & (1u << b)) held |= InputBit(4 + b);
  }
  return held;
}

void TDXInput::Update() {
  const TInputStates held = HeldNow();
  const TInputStates pressed = held & ~previousHeld_;
  const TInputStates released = previousHeld_ & ~held;
  // Only changes touch States, so a bit cleared there while its key is held stays clear until the
  // key is released and pressed again.
  States = (States | pressed) & ~released;
  previousHeld_ = held;
}

void TDXInput::StartEffect(ForceFeedbackEffect& effect) {
  // With feedback off, only the root effect's name is logged, not its children's.
  if (!Joystick.ForceFeedback) {
    if (Events) Events->Add("effect-off:" + effect.Name);
    return;
  }
  feedback_.Start(effect);
  for (auto& child : effect.Children) StartChildren(*child);
}

void TDXInput::StartChildren(ForceFeedbackEffect& effect) {
  feedback_.Start(effect);
  for (auto& child : effect.Children) StartChildren(*child);
}

void TDXInput::StopEffect(ForceFeedbackEffect& effect) {
  if (!Joystick.ForceFeedback) return;
  feedback_.Stop(effect);
  for (auto& child : effect.Children) StopEffect(*child);
}
