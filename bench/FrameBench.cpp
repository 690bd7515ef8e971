// The cost of one frame of the game loop on the headless backend: the scene
// routine, the flip and the palette conversion of the shown picture.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/headless/HeadlessBackend.h"
#include "shell/MainForm.h"

namespace {

struct Game {
  std::ostringstream messages;
  HeadlessBackend backend{60, {}, messages};
  TApplication application{backend.Devices()};
  TMainForm form{application, GameOptions{}};

  Game() {
    application.Title = "The Zibbo Rure";
    MainForm = &form;
    form.FormCreate();
  }
  ~Game() { MainForm = nullptr; }
};

void BM_TitleFrame(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.DXTimerTimer(0);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FlipAndPaletteConversion(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.dxdraw.Flip();
}
BENCHMARK(BM_FlipAndPaletteConversion)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
