// The cost of one frame of the game loop on the headless backend: the scene
// routine, the flip and the palette conversion of the shown picture. The
// whole-frame benchmarks time every frame on its own and report, beside
// Google Benchmark's mean, the median and the worst frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <sstream>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "bosses/Bosses.h"
#include "core/PlayState.h"
#include "media/PaletteConverter.h"
#include "programs/ReplayVerifier.h"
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

  void Frame() { form.DXTimerTimer(0); }
  // The fire button held, as a player holds it through a level.
  void HoldFire() { static_cast<ScriptedInput&>(backend.Devices().input).Press('Z'); }
};

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Times frames one by one: CPU time of this thread, which the other loads
// of a shared machine do not inflate, and wall time.
class FrameTimes {
 public:
  template <class Step>
  void Time(benchmark::State& state, Step&& step) {
    const double cpuStart = ThreadCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    step();
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
    const double cpu = ThreadCpuSeconds() - cpuStart;
    state.SetIterationTime(cpu);
    cpu_.push_back(cpu * 1e6);
    wall_.push_back(wall.count() * 1e6);
  }
  void Report(benchmark::State& state) {
    Report(state, cpu_, "cpu");
    Report(state, wall_, "wall");
  }

 private:
  static void Report(benchmark::State& state, std::vector<double>& micros, const char* kind) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters[std::string("median_") + kind + "_us"] = micros[micros.size() / 2];
    state.counters[std::string("worst_") + kind + "_us"] = micros.back();
  }
  std::vector<double> cpu_, wall_;
};

constexpr int kFramesTimed = 3000;

void BM_TitleFrame(benchmark::State& state) {
  Game game;
  FrameTimes times;
  for (auto _ : state) times.Time(state, [&] { game.Frame(); });
  times.Report(state);
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFramesTimed)->UseManualTime();

// Level 2 from LevelFrame 1000 to 1100, its densest run of enemies, with the
// fire button held and the ship in god mode so that it lives through it.
// Between runs the level starts again and plays up to frame 1000 untimed.
void BM_Level2BusiestFrames(benchmark::State& state) {
  Game game;
  Play.GodMode = true;
  game.HoldFire();
  FrameTimes times;
  for (auto _ : state) {
    if (Play.Scene != SceneId::Level2 || Play.LevelFrame >= 1100) {
      game.form.Services().StartScene(SceneId::Level2);
      while (Play.LevelFrame < 1000) game.Frame();
    }
    times.Time(state, [&] { game.Frame(); });
  }
  times.Report(state);
  Play.GodMode = false;
}
BENCHMARK(BM_Level2BusiestFrames)->Unit(benchmark::kMicrosecond)->Iterations(kFramesTimed)->UseManualTime();

// The first boss killed on level 1, its 21 explosions looping over it while
// it waits out its 657 frames; the frames after the kill are timed, 600 a
// run. The spawn table is spent, so the boss, its explosions, the ship and
// the street are all there is.
void BM_BossExplosionFrames(benchmark::State& state) {
  Game game;
  TEnemy* boss = nullptr;
  int framesLeft = 0;
  FrameTimes times;
  for (auto _ : state) {
    if (framesLeft == 0) {
      game.form.Services().StartScene(SceneId::Level1);
      Play.SpawnIndex = 58;
      boss = game.form.SpriteEngine.Create<TEnemyBoss>(game.form.Services());
      boss->X = 448;
      boss->Y = 200;
      while (boss->Life > 0) boss->Hit();
      game.Frame();  // the explosions
      framesLeft = 600;
    }
    times.Time(state, [&] { game.Frame(); });
    --framesLeft;
  }
  times.Report(state);
}
BENCHMARK(BM_BossExplosionFrames)->Unit(benchmark::kMicrosecond)->Iterations(kFramesTimed)->UseManualTime();

// The game end: the drifting texture, the blinking line and the four lines,
// the last of which names the page the settings hold, looked up every frame.
void BM_GameEndFrame(benchmark::State& state) {
  Game game;
  game.form.Services().StartScene(SceneId::GameEnd);
  FrameTimes times;
  for (auto _ : state) times.Time(state, [&] { game.Frame(); });
  times.Report(state);
}
BENCHMARK(BM_GameEndFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFramesTimed)->UseManualTime();

// What a recording adds to each frame: the digest of the state that replays
// the same everywhere, taken in level 2's densest frames.
void BM_FrameDigest(benchmark::State& state) {
  Game game;
  Play.GodMode = true;
  game.HoldFire();
  game.form.Services().StartScene(SceneId::Level2);
  while (Play.LevelFrame < 1050) game.Frame();
  for (auto _ : state) benchmark::DoNotOptimize(FrameDigest(game.form));
  Play.GodMode = false;
}
BENCHMARK(BM_FrameDigest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The palette conversion into a window's pixels over frames the game really
// shows one after another: the title's plates running down, level 2's bands
// sliding under the ship and the enemies. Scene 1 is the title, 5 level 2.
void BM_ConvertShownFrames(benchmark::State& state) {
  Game game;
  const auto scene = SceneId(state.range(0));
  game.form.Services().StartScene(scene);
  if (scene == SceneId::Level2) {
    Play.GodMode = true;
    game.HoldFire();
  }
  std::vector<Surface8> frames;
  std::vector<PaletteTable> palettes;
  for (int i = 0; i < 600; ++i) {
    game.Frame();
    if (i < 360) continue;  // past the fade in and the first waves
    frames.push_back(game.backend.Display().Frame());
    palettes.push_back(game.form.dxdraw.ColorTable);
  }
  Play.GodMode = false;
  const int width = frames[0].Width(), height = frames[0].Height();
  std::vector<std::uint32_t> pixels(std::size_t(width) * height);
  const PixelTarget target{pixels.data(), std::ptrdiff_t(width) * 4, width, height};
  PaletteConverter converter;
  FrameTimes times;
  std::size_t i = 0;
  for (auto _ : state) {
    times.Time(state, [&] { benchmark::DoNotOptimize(converter.Convert(frames[i], palettes[i], target)); });
    i = (i + 1) % frames.size();
  }
  times.Report(state);
}
BENCHMARK(BM_ConvertShownFrames)->ArgName("scene")->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)
    ->Iterations(kFramesTimed)->UseManualTime();

void BM_FlipAndPaletteConversion(benchmark::State& state) {
  Game game;
  for (auto _ : state) game.form.dxdraw.Flip();
}
BENCHMARK(BM_FlipAndPaletteConversion)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
