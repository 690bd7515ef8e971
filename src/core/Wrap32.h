#pragma once
#include <cstdint>

// The game's 32-bit counters (the level's frame count, the sprites' move
// times) wrapped around silently in the original once they passed their
// largest value, some 26 days into one level. Signed overflow is undefined
// in C++, so they add and subtract through unsigned arithmetic, which wraps
// the same two's-complement way.
constexpr std::int32_t Wrap32Add(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) + std::uint32_t(b));
}

constexpr std::int32_t Wrap32Subtract(std::int32_t a, std::int32_t b) {
  return std::int32_t(std::uint32_t(a) - std::uint32_t(b));
}
