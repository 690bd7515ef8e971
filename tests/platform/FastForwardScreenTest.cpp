/*
 * Counts the waits and presents that reach a display through a fast-forwarding wrapper. At factor
 * 1 they all pass; at factor 4 one frame in four does.
 */
#include "platform/FastForwardScreen.h"

#include <gtest/gtest.h>

namespace {

class CountingScreen : public Screen {
 public:
  void Open(bool, int, int) override {}
  void Close() override {}
  void Present(const Surface8&, const PaletteTable&) override { ++presents; }
  void WaitForVerticalBlank() override { ++waits; }
  int presents = 0, waits = 0;
};

TEST(FastForwardScreenTest, ShowsAndWaitsForEveryNthFrameOnly) {
  CountingScreen display;
  FastForwardScreen screen(display);
  Surface8 frame(4, 4);
  PaletteTable palette{};
  auto flip = [&] {
    screen.WaitForVerticalBlank();
    screen.Present(frame, palette);
  };
  for (int i = 0; i < 3; ++i) flip();
  EXPECT_EQ(display.waits, 3);
  EXPECT_EQ(display.presents, 3);

  screen.SetFactor(4);
  // Eight flips at factor 4 let 8 / 4 = 2 waits and 2 presents through.
  for (int i = 0; i < 8; ++i) flip();
  EXPECT_EQ(display.waits, 3 + 2);
  EXPECT_EQ(display.presents, 3 + 2);
  // This present has no wait before it, and it still reaches the display without adding to the
  // waits.
  screen.Present(frame, palette);  // a palette put on the frame last shown
  EXPECT_EQ(display.presents, 3 + 3);

  screen.SetFactor(1);
  flip();
  EXPECT_EQ(display.waits, 3 + 2 + 1);
  EXPECT_EQ(display.presents, 3 + 3 + 1);
}

}  // namespace
