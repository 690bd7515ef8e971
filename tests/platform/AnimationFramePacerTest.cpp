#include "platform/AnimationFramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "fixtures/CaseName.h"

namespace {

// The page's loop on a microsecond counter: each game frame takes `work`,
// then asks the pacer; a wait ends at the first animation frame (one each
// display period) that comes 4 ms or less before the moment asked for, as
// the page's wait does.
struct PageRun {
  int framesPerSecond = 0;   // the game's beat
  int animationFrames = 0;   // how many animation frames the page got
  int gameFrames = 0;        // of the game, in that time
  int mostFramesBetweenAnimationFrames = 0;
};

PageRun RunPage(double displayHz, std::uint64_t work, std::uint64_t seconds) {
  constexpr std::uint64_t kSecond = 1'000'000, kEarly = 4'000;
  const double period = double(kSecond) / displayHz;
  AnimationFramePacer pacer(60, kSecond);
  PageRun run;
  std::uint64_t now = 0;
  long long lastAnimationFrame = 0;
  int framesSinceAnimationFrame = 0;
  while (now < seconds * kSecond) {
    if (const auto due = pacer.NextWait(now)) {
      long long next = (long long)(double(now) / period) + 1;
      while (double(next) * period + double(kEarly) < double(*due)) ++next;
      run.animationFrames += int(next - lastAnimationFrame);
      lastAnimationFrame = next;
      now = std::uint64_t(double(next) * period);
      framesSinceAnimationFrame = 0;
    }
    now += work;
    ++run.gameFrames;
    run.mostFramesBetweenAnimationFrames = std::max(run.mostFramesBetweenAnimationFrames, ++framesSinceAnimationFrame);
  }
  run.framesPerSecond = int(run.gameFrames / seconds);
  return run;
}

struct DisplayCase {
  const char* name;
  double hertz;
  std::uint64_t work;  // microseconds a game frame takes
  int framesPerSecond;
  int mostFramesBetweenAnimationFrames;
};

void PrintTo(const DisplayCase& c, std::ostream* out) { *out << c.name; }

const DisplayCase kDisplays[] = {
    {"60 Hz, one frame an animation frame", 60, 5'000, 60, 1},
    {"75 Hz", 75, 5'000, 60, 1},
    {"144 Hz", 144, 5'000, 60, 1},
    {"59.94 Hz keeps the beat", 59.94, 5'000, 60, 2},
    {"50 Hz still runs the game at 60", 50, 5'000, 60, 2},
    {"headless browser at 51 a second", 51, 6'000, 60, 2},
    {"30 Hz, two frames an animation frame", 30, 5'000, 60, 2},
    {"20 Hz, never more than two frames an animation frame", 20, 5'000, 40, 2},
    {"frames slower than the beat still leave the page its turns", 60, 20'000, 40, 2},
};

class AnimationFramePacerTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(AnimationFramePacerTest, KeepsTheGamesBeatAndGivesThePageItsTurn) {
  const DisplayCase& display = GetParam();
  const PageRun run = RunPage(display.hertz, display.work, 20);
  EXPECT_NEAR(run.framesPerSecond, display.framesPerSecond, 1);
  EXPECT_EQ(run.mostFramesBetweenAnimationFrames, display.mostFramesBetweenAnimationFrames);
}

INSTANTIATE_TEST_SUITE_P(Displays, AnimationFramePacerTest, testing::ValuesIn(kDisplays), CaseName{});

}  // namespace
