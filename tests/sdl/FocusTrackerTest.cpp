/*
 * Replays scripted timelines of focus changes and queries against a FocusTracker, with tick counts
 * passed in, so no test waits on a real clock. Each case starts a new tracker and runs its steps
 * in order. A loss is expected to be reported only once it has lasted 150 ms, and each change only
 * once.
 */
#include "backends/sdl/FocusTracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixtures/CaseName.h"

namespace {

// One thing that happens to the tracker: the focus of our windows changes,
// or the event loop asks whether the application's activation changed.
struct Step {
  enum Kind { Focus, Take } kind;
  std::uint32_t at;
  bool focused = false;            // Focus: does a window of ours hold it now
  std::optional<bool> change = {};  // Take: the change expected
};

// For the Focus steps change stays empty and is not compared; the Take steps below pass false for
// focused only to fill its place.
Step Lost(std::uint32_t at) { return {Step::Focus, at, false}; }
Step Gained(std::uint32_t at) { return {Step::Focus, at, true}; }
Step Nothing(std::uint32_t at) { return {Step::Take, at, false, std::nullopt}; }
Step Deactivated(std::uint32_t at) { return {Step::Take, at, false, false}; }
Step Activated(std::uint32_t at) { return {Step::Take, at, false, true}; }

struct FocusCase {
  const char* name;
  std::vector<Step> steps;
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

// The wrap case counts 16 ticks from 0xFFFFFFF0 to 0 and 0x86 = 134 more, 150 in all; at 0x85 only
// 149 have passed, so nothing is due yet.
const FocusCase kCases[] = {
    {"starts active", {Nothing(0), Nothing(1000)}},
    {"focus moves between our windows",
     {Lost(1000), Nothing(1000), Nothing(1020), Gained(1040), Nothing(1060), Nothing(5000)}},
    {"focus comes back just inside the grace", {Lost(1000), Gained(1149), Nothing(1149), Nothing(2000)}},
    {"a real loss deactivates once", {Lost(1000), Nothing(1100), Deactivated(1200), Nothing(1300), Nothing(9000)}},
    {"the grace ends after 150 ms", {Lost(1000), Nothing(1149), Deactivated(1150)}},
    {"regained after a real loss", {Lost(1000), Deactivated(1500), Gained(2000), Activated(2000), Nothing(2100)}},
    {"loss reported twice keeps its first time", {Lost(1000), Lost(1100), Deactivated(1150)}},
    {"a second loss starts a new grace", {Lost(1000), Gained(1050), Lost(1100), Nothing(1200), Deactivated(1250)}},
    {"lost and regained between two looks", {Lost(1000), Gained(1010), Lost(1020), Gained(1030), Nothing(3000)}},
    {"tick count wraps during the grace",
     {Lost(0xFFFFFFF0u), Nothing(0x00000085u), Deactivated(0x00000086u)}},
};

class FocusTrackerTest : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusTrackerTest, ReportsTheApplicationsActivationChanges) {
  FocusTracker tracker;
  for (std::size_t i = 0; i < GetParam().steps.size(); ++i) {
    const Step& step = GetParam().steps[i];
    if (step.kind == Step::Focus) {
      tracker.Update(step.focused, step.at);
      continue;
    }
    // Asking is itself part of the sequence: an early query that expects nothing must not use up
    // the change a later step expects.
    EXPECT_EQ(tracker.TakeChange(step.at), step.change) << "step " << i << " at " << step.at;
  }
}

// CaseName turns spaces into underscores, so case names must still differ after that.
INSTANTIATE_TEST_SUITE_P(Sequences, FocusTrackerTest, testing::ValuesIn(kCases), CaseName{});

}  // namespace
