#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes 0x00RRGGBB pixels as an 8-bit RGB PNG; raises std::runtime_error
// naming the path when the file cannot be written.
void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);
// The same for 0xAARRGGBB pixels, as an 8-bit RGBA PNG (alpha 0 is clear).
void WritePngWithAlpha(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels);
