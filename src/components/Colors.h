#pragma once
#include <cstdint>

// The named colours of the form framework, as Windows colour values: red in
// the low byte, blue in the high one.
constexpr std::uint32_t clBlack = 0x000000;
constexpr std::uint32_t clWhite = 0xFFFFFF;
constexpr std::uint32_t clRed = 0x0000FF;
constexpr std::uint32_t clGreen = 0x008000;  // half-bright green, (0, 128, 0)
constexpr std::uint32_t clBlue = 0xFF0000;
constexpr std::uint32_t clYellow = 0x00FFFF;
