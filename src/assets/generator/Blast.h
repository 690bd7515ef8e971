#pragma once
#include <cstdint>
#include <vector>

// Mixes one explosion into `out` from sample `start`: a falling thump, a
// burst of noise whose brightness dies away, and scattered crackles. The
// explosion, the boss's death and the shotgun all build on it.
void AddBlast(std::vector<double>& out, int sampleRate, int start, double strength, double seconds,
              std::uint64_t seed);
