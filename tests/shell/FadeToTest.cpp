/*
 * Checks FadeTo through the number of presents, the clock and the palette left behind. On a full
 * screen it steps the palette and then fills and flips, in a window it sleeps instead of stepping,
 * and on a finalized display it does nothing. Time is counted in refreshes of a 60 Hz screen, so
 * the expected durations follow from the presents.
 */
#include "fixtures/GameFixture.h"

namespace {

constexpr PaletteEntry kBlack = 0;

double Refreshes(int n) { return n * 1000.0 / 60.0; }

class FadeToTest : public GameFixture {};
class FadeToWindowTest : public WindowedGameFixture {};

TEST_F(FadeToTest, StepsThePaletteThenFillsFlipsAndRestores) {
  const int before = Screen().Presents();
  const std::uint32_t start = Tick();
  form->Services().FadeTo(kBlack, 300);
  // Each palette step waits for one refresh: steps at 0, 16.7, ... 283.3 ms
  // are below 300, so 18 steps; then four fills and flips, the restore and
  // the last fill and flip.
  EXPECT_EQ(Screen().Presents() - before, 18 + 4 + 1 + 1);
  // 24 presents at 60 Hz take 400 ms, more than the 300 asked for; the tolerance covers the
  // clock's whole milliseconds.
  EXPECT_NEAR(Tick() - start, Refreshes(18 + 4 + 1 + 1), 1.0);
  EXPECT_EQ(form->dxdraw.ColorTable, form->dxdraw.DefColorTable) << "the default palette is back";
  const std::uint8_t black = form->dxdraw.ColorMatch(kBlack);
  for (std::uint8_t pixel : form->dxdraw.Surface().Pixels()) ASSERT_EQ(pixel, black);
  for (std::uint32_t pixel : Screen().Pixels()) ASSERT_EQ(pixel, 0u) << "the screen ends black";
}

TEST_F(FadeToTest, ZeroMillisecondsOnlyFillsAndFlipsFiveTimes) {
  const int before = Screen().Presents();
  form->dxdraw.ColorTable[10] = MakeEntry(1, 2, 3);  // not restored without a palette step
  // No step time lies below 0, so the palette loop and the restore both drop out, leaving the four
  // fills and flips and the last one.
  form->Services().FadeTo(kBlack, 0);
  EXPECT_EQ(Screen().Presents() - before, 5);
  EXPECT_EQ(form->dxdraw.ColorTable[10], MakeEntry(1, 2, 3));
}

TEST_F(FadeToTest, NotInitialisedReturnsAtOnce) {
  form->dxdraw.Finalize();
  const int before = Screen().Presents();
  const std::uint32_t start = Tick();
  form->Services().FadeTo(kBlack, 300);
  EXPECT_EQ(Screen().Presents(), before);
  EXPECT_EQ(Tick(), start);
}

TEST_F(FadeToWindowTest, InAWindowOnlySleepsThenFills) {
  const PaletteTable palette = form->dxdraw.ColorTable;
  const int before = Screen().Presents();
  const std::uint32_t start = Tick();
  form->Services().FadeTo(kBlack, 300);
  EXPECT_EQ(Screen().Presents() - before, 5);
  // The sleep takes the full 300 ms and the five flips add 83.3, so about 383 ms pass.
  EXPECT_NEAR(Tick() - start, 300 + Refreshes(5), 1.0);
  EXPECT_EQ(form->dxdraw.ColorTable, palette);
}

}  // namespace
