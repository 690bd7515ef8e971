#pragma once
#include <cstddef>
#include <cstdint>

#include "core/PlayState.h"

// Whether a field of the play state is written where a game is recorded:
// the trace and the replay digest, which both read this one table.
enum class Recorded { Always, Never };

// Visits every field of the play state with its name in the trace, in the
// trace's order: visit(name, field, recorded). The field is the member itself,
// so a visitor can read or change it.
template <class State, class Visit>
constexpr void ForEachPlayField(State& play, Visit&& visit) {
  visit("scene", play.Scene, Recorded::Always);
  visit("level", play.Level, Recorded::Always);
  visit("level_frame", play.LevelFrame, Recorded::Always);
  visit("spawn_index", play.SpawnIndex, Recorded::Always);
  visit("score", play.Score, Recorded::Always);
  visit("lives", play.Lives, Recorded::Always);
  visit("weapon", play.Weapon, Recorded::Always);
  visit("god", play.GodMode, Recorded::Always);
  // Not written, since what they decide already shows in the fields above
  // or in the sprites: the next scene is started and cleared before a frame
  // ends; a code step shows as the god mark or the weapon once the code is
  // typed; every draw of the generator places a sprite or times a boss's
  // burst. Writing them would change every stored trace and recording.
  visit("next_scene", play.NextScene, Recorded::Never);
  visit("god_code_step", play.GodCodeStep, Recorded::Never);
  visit("weapon_code_step", play.WeaponCodeStep, Recorded::Never);
  visit("seed", play.Seed, Recorded::Never);
}

namespace play_state_detail {

// Converts to any field type, to count the fields an aggregate takes.
struct AnyField {
  template <class T>
  constexpr operator T() const {
    return T{};
  }
};

template <class T, class... Fields>
constexpr std::size_t FieldCount() {
  if constexpr (requires { T{Fields{}..., AnyField{}}; })
    return FieldCount<T, Fields..., AnyField>();
  else
    return sizeof...(Fields);
}

constexpr std::size_t VisitedFieldCount() {
  PlayState play;
  std::size_t count = 0;
  ForEachPlayField(play, [&count](const char*, auto&, Recorded) { ++count; });
  return count;
}

}  // namespace play_state_detail

// A field added to PlayState must be added to the table as well, where its
// place in the trace and the digest is decided.
static_assert(play_state_detail::FieldCount<PlayState>() == play_state_detail::VisitedFieldCount(),
              "every field of PlayState needs its line in ForEachPlayField");
