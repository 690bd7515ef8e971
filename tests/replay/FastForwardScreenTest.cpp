#include "replay/FastForwardScreen.h"

#include <gtest/gtest.h>

namespace {

class CountingScreen : public Screen {
 public:
  void Open(bool, int, int) override {}
  void Close() override {}
  void Present(const Surface8& frame, const PaletteTable&) override {
    ++presents;
    shown = frame.At(0, 0);
  }
  void ShowAgain(const PaletteTable&) override { ++showsAgain; }
  void WaitForVerticalBlank() override { ++waits; }
  int presents = 0, showsAgain = 0, waits = 0;
  int shown = -1;  // the first pixel of the frame on show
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
  for (int i = 0; i < 8; ++i) flip();
  EXPECT_EQ(display.waits, 3 + 2);
  EXPECT_EQ(display.presents, 3 + 2);
  screen.Present(frame, palette);  // a palette put on the frame last shown
  EXPECT_EQ(display.presents, 3 + 3);

  screen.SetFactor(1);
  flip();
  EXPECT_EQ(display.waits, 3 + 2 + 1);
  EXPECT_EQ(display.presents, 3 + 3 + 1);
}

// A palette applied while fast-forwarding goes on the game's newest frame,
// which the screen may not have been shown yet.
TEST(FastForwardScreenTest, ANewPaletteGoesOnTheNewestFrame) {
  CountingScreen display;
  FastForwardScreen screen(display);
  screen.SetFactor(2);
  PaletteTable palette{};
  auto flip = [&](std::uint8_t mark) {
    Surface8 frame(4, 4);
    frame.Fill(mark);
    screen.WaitForVerticalBlank();
    screen.Present(frame, palette);
  };
  auto applyPalette = [&] {
    screen.WaitForVerticalBlank();
    screen.ShowAgain(palette);
  };
  flip(1);  // not shown
  flip(2);  // shown
  ASSERT_EQ(display.shown, 2);
  applyPalette();  // a refresh not shown: nothing happens
  EXPECT_EQ(display.showsAgain, 0);
  applyPalette();  // shown: the frame on show, through the palette
  EXPECT_EQ(display.showsAgain, 1);
  EXPECT_EQ(display.presents, 1);

  flip(3);  // not shown
  applyPalette();  // shown: frame 3, never presented, through the palette
  EXPECT_EQ(display.shown, 3);
  EXPECT_EQ(display.presents, 2);
  EXPECT_EQ(display.showsAgain, 1);

  flip(4);  // not shown
  screen.Open(false, 4, 4);  // a new mode starts blank, with no frame waiting
  screen.WaitForVerticalBlank();
  screen.ShowAgain(palette);
  EXPECT_EQ(display.showsAgain, 2);
  EXPECT_EQ(display.shown, 3);
}

}  // namespace
