// Colour-keyed sprite blits onto the 8-bit 640 x 480 back buffer: our run
// copier (Picture8::Draw) beside SDL's own blitter on the same 8-bit
// surfaces, with a colour key, and with a colour key and RLE acceleration.
// Every iteration draws 200 frames of a 99 x 130 sprite with ragged
// transparency at the same places, a few of them clipped at the edges.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "media/Picture8.h"

namespace {

constexpr int kScreenW = 640, kScreenH = 480;
constexpr int kSpriteW = 99, kSpriteH = 130;
constexpr int kSprites = 200;
constexpr std::uint8_t kKey = 0;

PaletteTable GreyPalette() {
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, i, i);
  return palette;
}

// A rough ellipse with a wobbling outline and a few holes, like a ship or
// an explosion: several opaque runs on many rows. Grey levels 1..255 are
// opaque, grey 0 is the key.
DecodedBitmap RaggedSprite() {
  DecodedBitmap bmp;
  bmp.width = kSpriteW;
  bmp.height = kSpriteH;
  bmp.bitsPerPixel = 24;
  bmp.rgb.resize(std::size_t(kSpriteW) * kSpriteH);
  for (int y = 0; y < kSpriteH; ++y)
    for (int x = 0; x < kSpriteW; ++x) {
      const double nx = (x - kSpriteW / 2.0) / (kSpriteW / 2.0), ny = (y - kSpriteH / 2.0) / (kSpriteH / 2.0);
      const double edge = 0.85 + 0.15 * std::sin(7.0 * std::atan2(ny, nx)) + 0.05 * std::sin(y * 1.7);
      const bool hole = ((x / 9 + y / 11) % 5 == 0) && ((x + y) % 3 != 0);
      const bool opaque = nx * nx + ny * ny < edge * edge && !hole;
      const std::uint32_t grey = opaque ? std::uint32_t(1 + (x * 7 + y * 3) % 255) : kKey;
      bmp.rgb[std::size_t(y) * kSpriteW + x] = grey << 16 | grey << 8 | grey;
    }
  return bmp;
}

struct Place {
  int x, y;
};

std::vector<Place> Places() {
  std::vector<Place> places;
  std::uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 134775813u + 1u;
    return int((std::uint64_t(std::uint32_t(n)) * seed) >> 32);
  };
  for (int i = 0; i < kSprites; ++i) {
    const int x = next(kScreenW + kSpriteW / 2) - kSpriteW / 4;
    const int y = next(kScreenH + kSpriteH / 2) - kSpriteH / 4;
    places.push_back({x, y});
  }
  return places;
}

void BM_Picture8Draw(benchmark::State& state) {
  const Picture8 sprite(RaggedSprite(), GreyPalette(), true, kKey);
  Surface8 backBuffer(kScreenW, kScreenH);
  const std::vector<Place> places = Places();
  const Rect frame{0, 0, kSpriteW, kSpriteH};
  for (auto _ : state) {
    for (const Place& p : places) sprite.Draw(backBuffer, frame, p.x, p.y);
    benchmark::DoNotOptimize(backBuffer.Row(0));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}

// The same picture as an SDL 8-bit surface sharing the back buffer's palette,
// so SDL copies indices without mapping them.
struct SdlSurfaces {
  SDL_Palette* palette = SDL_AllocPalette(256);
  SDL_Surface* backBuffer = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* sprite = SDL_CreateRGBSurfaceWithFormat(0, kSpriteW, kSpriteH, 8, SDL_PIXELFORMAT_INDEX8);

  explicit SdlSurfaces(bool rle) {
    std::vector<SDL_Color> colours(256);
    for (int i = 0; i < 256; ++i) colours[std::size_t(i)] = {Uint8(i), Uint8(i), Uint8(i), 255};
    SDL_SetPaletteColors(palette, colours.data(), 0, 256);
    SDL_SetSurfacePalette(backBuffer, palette);
    SDL_SetSurfacePalette(sprite, palette);
    const Picture8 indices(RaggedSprite(), GreyPalette(), false, 0);
    for (int y = 0; y < kSpriteH; ++y)
      std::memcpy(static_cast<std::uint8_t*>(sprite->pixels) + std::size_t(y) * sprite->pitch, indices.Row(y), kSpriteW);
    SDL_SetColorKey(sprite, SDL_TRUE, kKey);
    SDL_SetSurfaceRLE(sprite, rle ? 1 : 0);
  }
  ~SdlSurfaces() {
    SDL_FreeSurface(sprite);
    SDL_FreeSurface(backBuffer);
    SDL_FreePalette(palette);
  }
};

void SdlBlits(benchmark::State& state, bool rle) {
  SdlSurfaces surfaces(rle);
  const std::vector<Place> places = Places();
  for (auto _ : state) {
    for (const Place& p : places) {
      SDL_Rect at{p.x, p.y, kSpriteW, kSpriteH};
      SDL_BlitSurface(surfaces.sprite, nullptr, surfaces.backBuffer, &at);
    }
    benchmark::DoNotOptimize(surfaces.backBuffer->pixels);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_SdlColorKey(benchmark::State& state) { SdlBlits(state, false); }
void BM_SdlColorKeyRle(benchmark::State& state) { SdlBlits(state, true); }

BENCHMARK(BM_Picture8Draw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlColorKey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SdlColorKeyRle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
