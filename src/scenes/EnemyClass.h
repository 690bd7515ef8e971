#pragma once
#include <concepts>

#include "components/TSpriteEngine.h"
#include "sprites/TEnemy.h"

// A class reference that can only name an enemy: calling it makes an enemy
// of that class, with the game's services, as the engine's newest sprite.
// The spawn tables hold these, so a row naming anything but a TEnemy does
// not compile.
using TEnemyClass = TEnemy* (*)(TSpriteEngine& engine, GameServices& game);

template <std::derived_from<TEnemy> T>
inline constexpr TEnemyClass EnemyClassOf = [](TSpriteEngine& engine, GameServices& game) -> TEnemy* {
  return engine.Create<T>(game);
};
