/*
 * Turns text into horizontal ink runs from the shared rasterizer and fills each one, clipped, into
 * the caller's 32-bit pixels.
 */
#include "components/TextOnArgb.h"

#include <algorithm>

#include "platform/Palette.h"

void DrawTextArgb(std::span<std::uint32_t> pixels, int width, int x, int y, std::string_view utf8, const TFont& font) {
  if (width <= 0) return;
  const int height = int(pixels.size() / std::size_t(width));
  const std::uint32_t ink = 0xFF000000u | EntryFromColorRef(font.Color);
  FontRasterizer& fonts = FontRasterizer::Shared();
  const SizedFace face = SizedFaceOf(font);
  fonts.ForEachInkRun(face, utf8, x, y + fonts.Metrics(face).ascent, [&](int runX, int runY, int length) {
    // With width 100, a run at -3 of length 5 fills columns 0 and 1; one wholly outside leaves
    // from >= to.
    const int from = std::max(runX, 0), to = std::min(runX + length, width);
    if (runY < 0 || runY >= height || from >= to) return;
    const auto row = pixels.begin() + std::ptrdiff_t(runY) * width;
    std::fill(row + from, row + to, ink);
  });
}
