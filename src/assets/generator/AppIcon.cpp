/*
 * Draws the player's ship on a dusk tile in palette indices at four times the wanted size, then
 * averages each block of samples into one ARGB pixel and writes the results as PNG files. One
 * palette index marks unpainted canvas throughout, and it becomes transparency only in the
 * averaging.
 */
#include "AppIcon.h"

#include <algorithm>
#include <string>

#include "Canvas.h"
#include "MasterPalette.h"
#include "PlayerShip.h"
#include "Shading.h"
#include "media/PngWriter.h"

namespace {

constexpr int kSupersample = 4;
// Anything painted in this index would turn into a hole in the icon.
constexpr std::uint8_t kClear = fixed::Magenta;

// A square with quarter-circle corners.
void FillRoundedSquare(Canvas& canvas, double left, double top, double side, double radius, const Paint& paint) {
  // Two overlapping bars leave only the corners open, and the four ellipses round them off. With
  // radius 0 the first bar already covers the whole square.
  canvas.FillRect(int(left + radius), int(top), int(side - 2 * radius), int(side), paint);
  canvas.FillRect(int(left), int(top + radius), int(side), int(side - 2 * radius), paint);
  for (double cx : {left + radius, left + side - radius})
    for (double cy : {top + radius, top + side - radius}) canvas.FillEllipse(cx, cy, radius, radius, paint);
}

// The tile either sits inside the square with rounded corners, or fills it
// whole with the ship within the safe circle a launcher's mask leaves.
enum class Tile { Rounded, FullBleed };

Canvas DrawLarge(int side, Tile shape) {
  Canvas c(side, side, kClear);
  const bool rounded = shape == Tile::Rounded;
  const double margin = rounded ? side / 32.0 : 0.0, tile = side - 2 * margin;
  // Dusk over the street, darker towards the road.
  FillRoundedSquare(c, margin, margin, tile, rounded ? tile / 5 : 0.0,
                    VerticalRamp(ramp::Sky, margin, margin + tile, 0.8, 0.25));
  // The road takes the lowest 22 % of the tile. Pixels still clear are kept clear, or this plain
  // rectangle would square off the rounded lower corners.
  c.FillRect(int(margin), int(margin + tile * 0.78), int(tile), int(tile * 0.22), [&](int x, int y) {
    return c.At(x, y) == kClear ? kClear : ramp::Night.Dither(0.35, x, y);
  });
  AddOutline(c, kClear, ramp::Night[0]);
  // The ship spans about 100 x 96 of its own units, centred near (55, 65).
  const double scale = tile * (rounded ? 0.86 : 0.5) / 100.0;
  // Subtracting the scaled (55, 65) puts the ship's middle on the tile's middle. On the full tile
  // the scale is 0.5, so the ship's half diagonal is about 0.35 of the side, within the safe
  // circle's radius of 0.4.
  DrawPlayerShip(c, {scale, side / 2.0 - 55 * scale, side / 2.0 - 65 * scale}, 12, true);
  return c;
}

std::vector<std::uint32_t> AveragedDown(int size, Tile shape) {
  const Canvas large = DrawLarge(size * kSupersample, shape);
  const ColourTable& colours = MasterPalette();
  std::vector<std::uint32_t> pixels(std::size_t(size) * size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int covered = 0, r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSupersample; ++sy)
        for (int sx = 0; sx < kSupersample; ++sx) {
          const std::uint8_t entry = large.At(x * kSupersample + sx, y * kSupersample + sy);
          if (entry == kClear) continue;
          ++covered;
          r += colours[entry].r;
          g += colours[entry].g;
          b += colours[entry].b;
        }
      // Skipping leaves the pixel at 0, fully transparent, and avoids dividing by zero below.
      if (covered == 0) continue;
      // Alpha is the covered share of the 16 samples: 8 covered give 8 * 255 / 16 = 127.
      const auto alpha = std::uint32_t(covered * 255 / (kSupersample * kSupersample));
      // Colours are divided by the covered samples alone, so edge pixels keep their full colour
      // and only alpha fades them.
      pixels[std::size_t(y) * size + x] = alpha << 24 | std::uint32_t(r / covered) << 16 |
                                          std::uint32_t(g / covered) << 8 | std::uint32_t(b / covered);
    }
  return pixels;
}

}  // namespace

std::vector<std::uint32_t> DrawAppIcon(int size) { return AveragedDown(size, Tile::Rounded); }
std::vector<std::uint32_t> DrawMaskableAppIcon(int size) { return AveragedDown(size, Tile::FullBleed); }

void WriteAppIcons(const std::filesystem::path& dir, std::string_view name) {
  for (int size : kAppIconSizes) {
    const std::filesystem::path folder = dir / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(folder);
    WritePngWithAlpha((folder / (std::string(name) + ".png")).string(), size, size, DrawAppIcon(size));
  }
}

void WritePageIcons(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (int size : {192, 512})
    WritePngWithAlpha((dir / ("icon-" + std::to_string(size) + ".png")).string(), size, size, DrawAppIcon(size));
  WritePngWithAlpha((dir / "icon-maskable.png").string(), 512, 512, DrawMaskableAppIcon(512));
}
