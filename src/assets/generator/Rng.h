#pragma once
#include <cstdint>

// The generator's only source of chance. A fixed seed gives the same pictures
// and sounds on every run and every machine, which the library's engines and
// distributions do not promise across implementations.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}

  std::uint32_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return std::uint32_t((z ^ (z >> 31)) >> 32);
  }
  // 0 .. n-1
  int Below(int n) { return int(Next() % std::uint32_t(n)); }
  // lo .. hi, both included
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  // [0, 1)
  double Unit() { return Next() / 4294967296.0; }
  // [-1, 1)
  double Signed() { return 2.0 * Unit() - 1.0; }

 private:
  std::uint64_t state_;
};
