#pragma once
#include <array>
#include <cstdint>

// A palette entry as the display keeps it: blue in bits 0-7, green 8-15,
// red 16-23, bits 24-31 zero. Fade colours use the same layout.
using PaletteEntry = std::uint32_t;
using PaletteTable = std::array<PaletteEntry, 256>;

constexpr PaletteEntry MakeEntry(int r, int g, int b) {
  return (PaletteEntry(r & 0xFF) << 16) | (PaletteEntry(g & 0xFF) << 8) | PaletteEntry(b & 0xFF);
}
constexpr int RedOf(PaletteEntry e) { return int((e >> 16) & 0xFF); }
constexpr int GreenOf(PaletteEntry e) { return int((e >> 8) & 0xFF); }
constexpr int BlueOf(PaletteEntry e) { return int(e & 0xFF); }

// A Windows colour value (red in the low byte) turned into the palette layout.
constexpr PaletteEntry EntryFromColorRef(std::uint32_t colorRef) {
  return MakeEntry(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

// Index of the entry closest to (r, g, b) by squared distance; the lowest
// index wins a tie, so exact matches of fixed colours are stable.
std::uint8_t NearestIndex(const PaletteTable& palette, int r, int g, int b);
