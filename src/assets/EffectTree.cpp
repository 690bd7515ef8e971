/*
 * Rebuilds the force-feedback trees of three devices from scratch; the keyboard and mouse trees
 * stay bare roots, while the joystick's gets one group with two child effects.
 */
#include "assets/Catalogue.h"

namespace {
ForceFeedbackEffect Group(const char* name) {
  ForceFeedbackEffect group;
  group.Name = name;
  group.Period = 50;
  group.Power = 10000;
  group.Time = 1000;
  return group;
}

void ResetRoot(ForceFeedbackEffect& root) {
  // Assigning a fresh group replaces whatever the root held before.
  root = Group("Effects");
}
}  // namespace

void BuildEffects(TDXInput& input) {
  ResetRoot(input.JoystickEffects);
  ResetRoot(input.KeyboardEffects);
  ResetRoot(input.MouseEffects);
  ForceFeedbackEffect& machineGun = input.JoystickEffects.Add(Group("Machine gun"));

  ForceFeedbackEffect vibrate = Group("vibrate");
  vibrate.EffectType = TEffectType::etPeriodic;
  // Overrides follow Group, which has already set shared defaults.
  vibrate.ConstantY = 4000;
  vibrate.Period = 80;
  machineGun.Add(std::move(vibrate));

  ForceFeedbackEffect reaction = Group("reaction");
  reaction.EffectType = TEffectType::etConstantForce;
  reaction.ConstantY = 8000;
  machineGun.Add(std::move(reaction));
}
