#include "core/BlendColor.h"
#include "fixtures/GameFixture.h"

namespace {

constexpr std::uint32_t kRedColorRef = 0x0000FF;  // Windows colour: red in the low byte
constexpr double kRefresh = 1000.0 / 60.0;

class FlashScreenTest : public GameFixture {};
class FlashScreenWindowTest : public WindowedGameFixture {};

// The working palette is the default one blended towards colour by one
// common step; returns that step, or -1 when no step fits every entry.
int CommonStep(const PaletteTable& working, const PaletteTable& defaults, PaletteEntry colour) {
  for (int step = 0; step < 256; ++step) {
    bool all = true;
    for (int i = 0; i < 256 && all; ++i) all = working[i] == BlendColor(colour, defaults[i], step);
    if (all) return step;
  }
  return -1;
}

TEST_F(FlashScreenTest, FadesHalfTheTimeEachWayAndEndsNearTheDefaultPalette) {
  const std::uint32_t start = Tick();
  const int presents = Screen().Presents();
  form->Services().FlashScreen(201, kRedColorRef);
  // 100 ms each way; each half ends at its first look at or past 100 ms.
  const std::uint32_t elapsed = Tick() - start;
  EXPECT_GE(elapsed, 200u);
  EXPECT_LT(elapsed, 200 + 2 * kRefresh);
  // A palette step at most once per refresh, about six per half.
  EXPECT_GE(Screen().Presents() - presents, 2 * 5);
  EXPECT_LE(Screen().Presents() - presents, 2 * 7);
  const int step = CommonStep(form->dxdraw.ColorTable, form->dxdraw.DefColorTable, MakeEntry(255, 0, 0));
  EXPECT_GT(step, 0) << "the way back stops short of the default palette";
  EXPECT_LT(step, 64);
  EXPECT_EQ(Screen().LastPalette(), form->dxdraw.ColorTable);
  EXPECT_EQ(application.Events.Take(), std::vector<std::string>{"flash:201"});
}

// The flash neither takes time nor shows anything nor touches the palette.
void ExpectNoFlash(TMainForm& form, const HeadlessScreen& screen, int milliseconds) {
  const std::uint32_t start = form.SystemClock().TickCount();
  const int presents = screen.Presents();
  const PaletteTable palette = form.dxdraw.ColorTable;
  form.Services().FlashScreen(milliseconds, kRedColorRef);
  EXPECT_EQ(form.SystemClock().TickCount(), start);
  EXPECT_EQ(screen.Presents(), presents);
  EXPECT_EQ(form.dxdraw.ColorTable, palette);
}

TEST_F(FlashScreenTest, TooShortToStepDoesNothing) { ExpectNoFlash(*form, Screen(), 1); }

TEST_F(FlashScreenTest, NothingWhileTheDisplayCannotDraw) {
  form->dxdraw.Finalize();
  ExpectNoFlash(*form, Screen(), 201);
}

TEST_F(FlashScreenWindowTest, InAWindowReturnsAtOnce) { ExpectNoFlash(*form, Screen(), 201); }

}  // namespace
