/*
 * Checks BlendColor against a table of cases, each run as its own test. The expected values fit
 * entry + (target - entry) * fraction / 256 for each channel, with the quotient cut toward zero:
 * from 255 to 0 at fraction 64 the step is -63.75, cut to -63, which gives 192.
 */
#include <gtest/gtest.h>

#include "core/BlendColor.h"

namespace {

struct BlendCase {
  const char* what;
  PaletteEntry target, entry;
  // Weight of the target in 256ths, so even 255 leaves a channel that starts 255 away one short.
  std::int32_t fraction;
  PaletteEntry expected;
};

class BlendColorTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendColorTest, MovesEachChannelTowardTheTarget) {
  const BlendCase& c = GetParam();
  EXPECT_EQ(BlendColor(c.target, c.entry, c.fraction), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BlendColorTest,
    ::testing::Values(
        BlendCase{"halfway to black", 0, MakeEntry(200, 100, 0), 128, MakeEntry(100, 50, 0)},
        BlendCase{"truncation toward zero keeps 1 at the last step", 0, MakeEntry(1, 0, 0), 254, MakeEntry(1, 0, 0)},
        BlendCase{"upward steps truncate too", MakeEntry(255, 255, 255), MakeEntry(0, 0, 0), 255,
                  MakeEntry(254, 254, 254)},
        BlendCase{"fraction 0 is the entry", MakeEntry(9, 9, 9), MakeEntry(1, 2, 3), 0, MakeEntry(1, 2, 3)},
        BlendCase{"each channel on its own", MakeEntry(0, 255, 0), MakeEntry(255, 0, 128), 64,
                  MakeEntry(192, 63, 96)},
        BlendCase{"the top byte of the result is 0", 0xFF000000u, 0xAA102030u, 0, 0x00102030u},
        BlendCase{"a channel stays within 0 to 255 at fraction 255", MakeEntry(255, 0, 255),
                  MakeEntry(0, 255, 1), 255, MakeEntry(254, 1, 254)}));

}  // namespace
