#pragma once
#include <cstdint>
#include <vector>

#include "Canvas.h"

// The pixels as Windows 8-bit run-length data: bottom row first, repeats as
// (count, entry) pairs, other stretches as absolute runs padded to 16 bits,
// an end-of-line escape after each row but the last and end-of-bitmap last.
std::vector<std::uint8_t> EncodeRle8(const Canvas& canvas);
