/*
 * Advances Play.Seed, then scales it into range; from seed 0 the first draw is 0.
 */
#include "core/Random.h"

#include "core/PlayState.h"

std::int32_t Random(std::int32_t n) {
  Play.Seed = Play.Seed * 134775813u + 1u;
  return std::int32_t((std::uint64_t(std::uint32_t(n)) * Play.Seed) >> 32);
}
