/*
 * Plays force-feedback effects on the gamepad's haptic device, or as plain motor rumble where that
 * device is absent or refuses the effect. Start tries StartHaptic first and falls back to rumble;
 * Stop undoes whichever of the two is in use. Both go through Haptic, which notices when the
 * gamepad has changed and drops what belonged to the old one. Effects are remembered by their
 * address, so a caller must pass the same object to Start and Stop.
 */
#include "platform/sdl/SdlHaptics.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/SdlSession.h"

namespace {

// Effect levels and gains run from 0 to 10000, as DirectInput's did.
constexpr long kFull = 10000;

// The first division comes before the second multiplication, so full values reach about 328
// million and still fit a 32-bit long. A value of 5000 at power 10000 gives 5000, then 5000 *
// 32767 / 10000 = 16383.
Sint16 Level(int value, int power) {
  const long level = long(value) * power / kFull * 32767 / kFull;
  // The range is symmetrical, so the absolute value always fits a Sint16, and Start can double it
  // to at most 65534 within a Uint16.
  return Sint16(std::clamp(level, -32767L, 32767L));
}

// A time of zero or less plays until it is stopped.
Uint32 Length(int milliseconds) { return milliseconds > 0 ? Uint32(milliseconds) : SDL_HAPTIC_INFINITY; }

// Along the Y axis, where the effects push.
SDL_HapticDirection AlongY() {
  SDL_HapticDirection direction{};
  direction.type = SDL_HAPTIC_CARTESIAN;
  direction.dir[1] = 1;
  return direction;
}

// What periodic and constant effects share: direction, length, envelope.
template <class Description>
void Describe(Description& haptic, const ForceFeedbackEffect& effect) {
  haptic.direction = AlongY();
  haptic.length = Length(effect.Time);
  haptic.attack_length = Uint16(effect.AttackTime);
  // The envelope is scaled with full power, so the effect's own Power does not weaken it.
  haptic.attack_level = Uint16(std::abs(Level(effect.AttackLevel, kFull)));
  haptic.fade_length = Uint16(effect.FadeTime);
  haptic.fade_level = Uint16(std::abs(Level(effect.FadeLevel, kFull)));
}

SDL_HapticEffect HapticEffectFor(const ForceFeedbackEffect& effect) {
  SDL_HapticEffect haptic{};
  if (effect.EffectType == TEffectType::etPeriodic) {
    haptic.type = SDL_HAPTIC_SINE;
    Describe(haptic.periodic, effect);
    // A period of zero would describe no wave, so it is at least one millisecond.
    haptic.periodic.period = Uint16(std::max(1, effect.Period));
    haptic.periodic.magnitude = Level(effect.ConstantY, effect.Power);
  } else {
    haptic.type = SDL_HAPTIC_CONSTANT;
    Describe(haptic.constant, effect);
    haptic.constant.level = Level(effect.ConstantY, effect.Power);
  }
  return haptic;
}

}  // namespace

SdlHaptics::SdlHaptics(SdlGamepad& gamepad) : gamepad_(gamepad), started_(TryStartSubsystem(SDL_INIT_HAPTIC)) {}

SdlHaptics::~SdlHaptics() {
  // The device must be closed while the haptic subsystem still runs.
  Detach();
  if (started_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

// Closing the device destroys its uploaded effects, so their ids are forgotten with it. The next
// Start uploads afresh.
void SdlHaptics::Detach() {
  if (haptic_) SDL_HapticClose(haptic_);
  haptic_ = nullptr;
  attachedTo_ = -1;
  uploaded_.clear();
  rumbling_.clear();
}

SDL_Haptic* SdlHaptics::Haptic() {
  SDL_Joystick* joystick = gamepad_.Joystick();
  const SDL_JoystickID device = joystick ? SDL_JoystickInstanceID(joystick) : -1;
  if (device == attachedTo_) return haptic_;
  Detach();
  // Noted before the open is tried: a gamepad without haptics is remembered with a null device and
  // not tried again at each effect.
  attachedTo_ = device;
  if (started_ && joystick && SDL_JoystickIsHaptic(joystick) == SDL_TRUE) haptic_ = SDL_HapticOpenFromJoystick(joystick);
  return haptic_;
}

bool SdlHaptics::StartHaptic(const ForceFeedbackEffect& effect) {
  SDL_Haptic* haptic = Haptic();
  if (!haptic) return false;
  const unsigned wanted = effect.EffectType == TEffectType::etPeriodic ? SDL_HAPTIC_SINE : SDL_HAPTIC_CONSTANT;
  if (!(SDL_HapticQuery(haptic) & wanted)) return false;
  auto found = uploaded_.find(&effect);
  // Each effect is uploaded once per device, and later starts run the same id again.
  if (found == uploaded_.end()) {
    SDL_HapticEffect description = HapticEffectFor(effect);
    const int id = SDL_HapticNewEffect(haptic, &description);
    if (id < 0) return false;
    found = uploaded_.emplace(&effect, id).first;
  }
  return SDL_HapticRunEffect(haptic, found->second, 1) == 0;
}

void SdlHaptics::Start(const ForceFeedbackEffect& effect) {
  if (effect.EffectType == TEffectType::etNone) return;
  if (StartHaptic(effect)) return;
  if (!gamepad_.Joystick()) return;
  // Rumble instead: a periodic effect buzzes the light motor, a constant
  // force leans on the heavy one.
  const Uint16 strength = Uint16(std::abs(long(Level(effect.ConstantY, effect.Power))) * 2);
  Rumble rumble;
  (effect.EffectType == TEffectType::etPeriodic ? rumble.high : rumble.low) = strength;
  // An effect without a length gets 65535 ms, about 65 seconds, unless Stop ends it sooner.
  rumble.milliseconds = effect.Time > 0 ? Uint32(effect.Time) : 0xFFFF;
  rumbling_[&effect] = rumble;
  ApplyRumble();
}

void SdlHaptics::Stop(const ForceFeedbackEffect& effect) {
  if (effect.EffectType == TEffectType::etNone) return;
  SDL_Haptic* haptic = Haptic();  // first: a device that is gone takes its effects along
  if (auto found = uploaded_.find(&effect); haptic && found != uploaded_.end()) SDL_HapticStopEffect(haptic, found->second);
  // The motors are set again only if this effect was among the rumbling ones.
  if (rumbling_.erase(&effect)) ApplyRumble();
}

// The motors run at the strongest of the rumbling effects.
void SdlHaptics::ApplyRumble() {
  SDL_Joystick* joystick = gamepad_.Joystick();
  if (!joystick) return;
  Rumble combined;
  for (const auto& [effect, rumble] : rumbling_) {
    combined.low = std::max(combined.low, rumble.low);
    combined.high = std::max(combined.high, rumble.high);
    combined.milliseconds = std::max(combined.milliseconds, rumble.milliseconds);
  }
  // A new rumble call replaces the one before, so all effects have to be merged into a single
  // call.
  SDL_JoystickRumble(joystick, combined.low, combined.high, combined.milliseconds);
}
