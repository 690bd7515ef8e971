/*
 * Feeds counter readings to a frame pacer and checks the deadlines it returns. The beat tests
 * replay short hand-written sequences of early, late and stalled frames; the rate tests run three
 * seconds of punctual frames to show that rounding does not drift. A pacer carries its beat from
 * one call to the next, so the order of the calls is part of each case.
 */
#include "platform/FramePacer.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/CaseName.h"

namespace {

// A frame asked for at a counter reading, and the reading it is due at.
struct Call {
  std::uint64_t now;
  std::uint64_t due;
};

// The calls are made in order on one pacer, so a deadline depends on the entries before it.
struct BeatCase {
  const char* name;
  int framesPerSecond;
  std::uint64_t frequency;
  std::vector<Call> calls;
};

void PrintTo(const BeatCase& c, std::ostream* out) { *out << c.name; }

// A millisecond counter at 60 frames a second: frames are due 16 or 17
// ticks apart, at 5000, 5016, 5033, 5050, ...
const BeatCase kBeats[] = {
    {"first frame starts at once", 60, 1000, {{5000, 5000}}},
    {"an early frame waits for its beat", 60, 1000, {{5000, 5000}, {5005, 5016}, {5020, 5033}}},
    {"a frame on its beat starts at once", 60, 1000, {{5000, 5000}, {5016, 5016}, {5033, 5033}}},
    {"a late frame is made up by the next interval", 60, 1000, {{5000, 5000}, {5030, 5030}, {5031, 5033}}},
    {"exactly one period late keeps the beat", 60, 1000, {{5000, 5000}, {5032, 5032}, {5033, 5033}}},
    {"more than a period late starts a new beat", 60, 1000, {{5000, 5000}, {5033, 5033}, {5034, 5049}}},
    {"a stall starts a new beat", 60, 1000, {{5000, 5000}, {5016, 5016}, {9000, 9000}, {9000, 9016}}},
    {"no frame rate counts as one a second", 0, 1000, {{0, 0}, {10, 1000}, {1000, 2000}}},
    {"a counter near its top", 60, 1'000'000'000,
     {{0xFFFF'FFFF'0000'0000u, 0xFFFF'FFFF'0000'0000u}, {0xFFFF'FFFF'0000'0000u, 0xFFFF'FFFF'00FE'502Au}}},
};

class FramePacerBeatTest : public testing::TestWithParam<BeatCase> {};

TEST_P(FramePacerBeatTest, GivesEachFrameItsDeadline) {
  FramePacer pacer(GetParam().framesPerSecond, GetParam().frequency);
  // At 60 frames on a 1000-tick counter the period is 16.67 ticks. A frame asked for at 5032 is 16
  // ticks behind its deadline of 5016, and the next one stays on the old beat at 5033. Asked for
  // at 5033 it is 17 behind, so the beat restarts there and the next is due at 5033 + 16 = 5049.
  for (std::size_t i = 0; i < GetParam().calls.size(); ++i) {
    const Call& call = GetParam().calls[i];
    EXPECT_EQ(pacer.NextFrameAt(call.now), call.due) << "frame " << i << " asked for at " << call.now;
  }
}

INSTANTIATE_TEST_SUITE_P(Beats, FramePacerBeatTest, testing::ValuesIn(kBeats), CaseName{});

struct RateCase {
  const char* name;
  int framesPerSecond;
  std::uint64_t frequency;
};

void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }

// None of these frequencies divides evenly by its frame rate, so each case has a remainder to
// spread: 1000 / 7 is 142 with 6 left over.
const RateCase kRates[] = {
    {"60 on a millisecond counter", 60, 1000},
    {"60 on a nanosecond counter", 60, 1'000'000'000},
    {"144 on a microsecond counter", 144, 1'000'000},
    {"7 on a millisecond counter", 7, 1000},
    {"60 on a 3 MHz counter", 60, 3'579'545},
};

class FramePacerRateTest : public testing::TestWithParam<RateCase> {};

// Each interval is the period rounded down or up, and the rounding never
// adds up: every second holds exactly the frame rate's frames.
TEST_P(FramePacerRateTest, KeepsTheAverageRateExact) {
  const auto [name, fps, frequency] = GetParam();
  FramePacer pacer(fps, frequency);
  const std::uint64_t anchor = 123'456'789;
  const std::uint64_t period = frequency / std::uint64_t(fps);
  std::uint64_t due = pacer.NextFrameAt(anchor);
  for (int frame = 1; frame <= 3 * fps; ++frame) {
    // Asking exactly at the last deadline means no frame is late, so the beat set by the first
    // call is never restarted.
    const std::uint64_t next = pacer.NextFrameAt(due);
    ASSERT_TRUE(next - due == period || next - due == period + 1) << "frame " << frame << ": " << next - due;
    due = next;
    if (frame % fps == 0) {
      // For 60 frames on 1000 ticks, a second is 40 intervals of 17 and 20 of 16: 680 + 320 =
      // 1000.
      EXPECT_EQ(due, anchor + std::uint64_t(frame / fps) * frequency) << "frame " << frame;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rates, FramePacerRateTest, testing::ValuesIn(kRates), CaseName{});

}  // namespace
