// The cost of showing one frame in the game window through the SDL screen:
// the palette conversion into the streaming texture, the copy to the window
// at its scale below the menu bar, and the present, on SDL's software
// renderer. It runs on the display that DISPLAY names (Xvfb for the figures
// in BENCHMARKS.md), or on SDL's dummy video driver where there is none.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/sdl/SdlGameWindow.h"
#include "platform/sdl/SdlScreen.h"
#include "platform/sdl/SdlSession.h"

namespace {

constexpr int kWidth = 640, kHeight = 476;  // the frame of a window

// Every index in use, in runs of different lengths, like a busy scene.
Surface8 BusyFrame() {
  Surface8 frame(kWidth, kHeight);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) frame.Row(y)[x] = std::uint8_t((x / (1 + y % 7)) * 37 + y);
  return frame;
}

PaletteTable Rainbow() {
  PaletteTable palette{};
  for (int i = 0; i < 256; ++i) palette[std::size_t(i)] = MakeEntry(i, (i * 3) & 0xFF, 255 - i);
  return palette;
}

void BM_SdlPresent(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  SdlSession session;
  SdlGameWindow window(int(state.range(0)), RendererChoice::Software, 60);
  SdlScreen screen(window, 60);
  screen.Open(false, kWidth, kHeight);
  const Surface8 frame = BusyFrame();
  const PaletteTable palette = Rainbow();
  for (auto _ : state) screen.Present(frame, palette);
}
BENCHMARK(BM_SdlPresent)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
