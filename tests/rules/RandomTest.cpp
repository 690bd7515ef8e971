/*
 * Pins down the number generator, whose draws must repeat exactly for a given seed. Each call
 * steps the seed once and scales it to the range below n. Random keeps its state in the shared
 * Play.Seed between calls, so every test sets that first.
 */
#include "core/PlayState.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Draw {
  std::int32_t n, expected;
};

// Worked out apart from the game, from seed 0: the seeds run 1, 134775814, 3585596311, ...
TEST(Random, FirstDrawsFromSeedZero) {
  const Draw draws[] = {{100, 0}, {100, 3}, {100, 86}, {4, 0}, {4, 1}, {4, 2}, {4, 1}, {1000, 161}, {7, 2}, {2147483647, 914127454}};
  Play.Seed = 0;
  for (const Draw& d : draws) EXPECT_EQ(Random(d.n), d.expected) << "Random(" << d.n << ")";
}

// The same rule written again with 64-bit arithmetic, over a longer run.
TEST(Random, FollowsTheLinearCongruentialRule) {
  Play.Seed = 0;
  std::uint64_t seed = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t n = 1 + i * 7919 % 100000;
    // The seed steps before it is used, so the first draw works with 1 and not 0. On the second, n
    // = 100 would give 134775814 * 100 / 2^32 = 3.1, cut to 3.
    seed = (seed * 134775813 + 1) % (std::uint64_t(1) << 32);
    ASSERT_EQ(Random(n), std::int32_t((std::uint64_t(n) * seed) >> 32)) << "draw " << i;
  }
}

TEST(Random, ResetStartsTheSequenceAgain) {
  Play.Seed = 0;
  std::vector<std::int32_t> first, again;
  for (int i = 0; i < 5; ++i) first.push_back(Random(1000));
  Play.Seed = 0;
  for (int i = 0; i < 5; ++i) again.push_back(Random(1000));
  EXPECT_EQ(first, again);
  EXPECT_NE(first[1], first[2]);
}

TEST(Random, StaysBelowN) {
  Play.Seed = 0;
  for (int i = 0; i < 2000; ++i) {
    const std::int32_t n = 1 + i % 13;
    const std::int32_t r = Random(n);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, n);
  }
}

}  // namespace
