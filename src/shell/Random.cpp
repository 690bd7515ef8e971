/*
 * Draws 0 to n-1 for positive n from one shared seed.
 */
#include "shell/Random.h"

namespace {
std::uint32_t seed = 0;
}

std::int32_t Random(std::int32_t n) {
  seed = seed * 134775813u + 1u;
  return std::int32_t((std::uint64_t(std::uint32_t(n)) * seed) >> 32);
}

void ResetRandomSeed() { seed = 0; }
