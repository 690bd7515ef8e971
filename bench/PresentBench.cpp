// The cost of showing one frame in the game window through the SDL screen,
// on SDL's software renderer: the palette conversion straight into the
// window's pixels at its scale below the menu bar, and the present. Two
// frames take turns, so every row changes each time, as in a scrolling
// level. It runs on the display that DISPLAY names (Xvfb for the figures in
// BENCHMARKS.md), or on SDL's dummy video driver where there is none.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchFrames.h"
#include "backends/sdl/SdlGameWindow.h"
#include "backends/sdl/SdlScreen.h"
#include "backends/sdl/SdlSession.h"

namespace {

constexpr int kWidth = 640, kHeight = 476;  // the frame of a window

void BM_SdlPresent(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  SdlSession session;
  SdlGameWindow window(int(state.range(0)), RendererChoice::Software, 60);
  SdlScreen screen(window, 60);
  screen.Open(false, kWidth, kHeight);
  const Surface8 frames[] = {BusyFrame(kWidth, kHeight, 0), BusyFrame(kWidth, kHeight, 1)};
  const PaletteTable palette = Rainbow();
  int i = 0;
  for (auto _ : state) screen.Present(frames[i++ & 1], palette);
}
BENCHMARK(BM_SdlPresent)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
