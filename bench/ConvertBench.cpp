// The palette conversion of a whole 640 x 476 frame into 32-bit pixels, as
// the game window shows it, and the alternatives it was measured against.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "BenchFrames.h"
#include "media/PaletteConverter.h"

namespace {

constexpr int kWidth = 640, kHeight = 476;

struct Pixels {
  explicit Pixels(int scale) : width(kWidth * scale), data(std::size_t(width) * kHeight * scale) {}
  PixelTarget Target(int scale) {
    return {data.data(), std::ptrdiff_t(width) * 4, kWidth * scale, kHeight * scale};
  }
  int width;
  std::vector<std::uint32_t> data;
};

// Every row new, every frame: a scrolling level.
void BM_ConvertChangedFrame(benchmark::State& state) {
  const int scale = int(state.range(0));
  const Surface8 frames[] = {BusyFrame(kWidth, kHeight, 0), BusyFrame(kWidth, kHeight, 1)};
  const PaletteTable palette = Rainbow();
  Pixels pixels(scale);
  PaletteConverter converter;
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(converter.Convert(frames[i++ & 1], palette, pixels.Target(scale)));
}
BENCHMARK(BM_ConvertChangedFrame)->ArgName("scale")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same frame again: a still scene, or a pause.
void BM_ConvertSameFrame(benchmark::State& state) {
  const Surface8 frame = BusyFrame(kWidth, kHeight, 0);
  const PaletteTable palette = Rainbow();
  Pixels pixels(1);
  PaletteConverter converter;
  for (auto _ : state) benchmark::DoNotOptimize(converter.Convert(frame, palette, pixels.Target(1)));
}
BENCHMARK(BM_ConvertSameFrame)->Unit(benchmark::kMicrosecond);

// The alternative tried: two pixels at once through a table of every pair
// of indices (64 K entries of 8 bytes, 512 KiB), built when the palette
// changes; here built once and excluded from the time.
void BM_ConvertThroughPairTable(benchmark::State& state) {
  const Surface8 frames[] = {BusyFrame(kWidth, kHeight, 0), BusyFrame(kWidth, kHeight, 1)};
  const PaletteTable palette = Rainbow();
  std::vector<std::uint64_t> pairs(65536);
  for (int second = 0; second < 256; ++second)
    for (int first = 0; first < 256; ++first)
      pairs[std::size_t(second << 8 | first)] =
          std::uint64_t(palette[std::size_t(second)]) << 32 | palette[std::size_t(first)];
  Pixels pixels(1);
  int i = 0;
  for (auto _ : state) {
    const Surface8& frame = frames[i++ & 1];
    for (int y = 0; y < kHeight; ++y) {
      const std::uint8_t* source = frame.Row(y);
      auto* target = reinterpret_cast<std::uint64_t*>(pixels.data.data() + std::size_t(y) * kWidth);
      for (int x = 0; x < kWidth / 2; ++x) target[x] = pairs[std::size_t(source[2 * x + 1] << 8 | source[2 * x])];
    }
    benchmark::DoNotOptimize(pixels.data.data());
  }
}
BENCHMARK(BM_ConvertThroughPairTable)->Unit(benchmark::kMicrosecond);

// Building that table, which every step of a fade would need.
void BM_BuildPairTable(benchmark::State& state) {
  const PaletteTable palette = Rainbow();
  std::vector<std::uint64_t> pairs(65536);
  for (auto _ : state) {
    for (int second = 0; second < 256; ++second)
      for (int first = 0; first < 256; ++first)
        pairs[std::size_t(second << 8 | first)] =
            std::uint64_t(palette[std::size_t(second)]) << 32 | palette[std::size_t(first)];
    benchmark::DoNotOptimize(pairs.data());
  }
}
BENCHMARK(BM_BuildPairTable)->Unit(benchmark::kMicrosecond);

}  // namespace
