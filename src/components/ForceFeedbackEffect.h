#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

enum class TEffectType { etNone, etPeriodic, etConstantForce };

// A named force-feedback effect; a group (etNone) only holds others.
// Starting an effect starts its children, stopping it stops them.
struct ForceFeedbackEffect {
  std::string Name;
  TEffectType EffectType = TEffectType::etNone;
  int AttackLevel = 0, AttackTime = 0;
  int ConditionX = 0, ConditionY = 0;
  int ConstantX = 0, ConstantY = 0;
  int FadeLevel = 0, FadeTime = 0;
  int Period = 0;  // milliseconds
  int Power = 0;   // gain, 0 to 10000
  int Time = 0;    // duration in milliseconds
  std::vector<std::unique_ptr<ForceFeedbackEffect>> Children;

  ForceFeedbackEffect& Add(ForceFeedbackEffect child) {
    Children.push_back(std::make_unique<ForceFeedbackEffect>(std::move(child)));
    return *Children.back();
  }
  // A child, grandchild, ... with that name (ignoring case); raises
  // "Effect '%s' not found".
  ForceFeedbackEffect& Find(std::string_view name);
};
