#pragma once
#include <cstdint>
#include <vector>

#include "GeneratedPicture.h"

// The whole .bmp file: 14-byte file header, 40-byte BITMAPINFOHEADER, the
// colour table (16 or 256 entries, fourth byte 0; none for 24 bits), then
// the rows bottom up, each padded to 4 bytes (or RLE8 data).
std::vector<std::uint8_t> EncodeBmp(const GeneratedPicture& picture);
