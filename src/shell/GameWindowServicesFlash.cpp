#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/BlendColor.h"
#include "shell/GameWindowServices.h"
#include "shell/SoftFlashes.h"

namespace {

std::int64_t Elapsed(Clock& clock, std::uint32_t start) {
  return std::abs(std::int64_t(std::int32_t(clock.TickCount() - start)));
}

}  // namespace

// The bosses' death flash: the working palette blends towards colorRef for
// milliseconds / 2, then back towards the default palette for as long, on the
// system clock, while the game stands still. The way back ends on its last
// step, close to but not exactly the default palette; the next FadeTo
// restores it. Returns at once when the display cannot draw or cannot fade
// (a window).
void GameWindowServices::FlashScreen(int milliseconds, std::uint32_t colorRef) {
  parts_.application.Events.Add("flash:" + std::to_string(milliseconds));
  const PaletteEntry colour = EntryFromColorRef(colorRef);
  const int half = milliseconds / 2;
  FlashHalf(colour, half, false);
  FlashHalf(colour, half, true);
}

// The blend step follows the clock from 0 to 255 over half milliseconds (255
// down to 0 with back), applied whenever it changes. The original polled the
// tick count in a tight loop; our headless clock moves only by sleeps and
// refreshes, so an unchanged step sleeps 1 ms before the next look instead
// of spinning.
void GameWindowServices::FlashHalf(PaletteEntry colour, int half, bool back) {
  TDXDraw& display = parts_.display;
  if (!display.CanDraw() || !display.CanPaletteAnimation()) return;
  Clock& clock = SystemClock();
  const std::uint32_t start = clock.TickCount();
  int lastStep = 0;
  while (Elapsed(clock, start) < half) {
    const int t = int(std::clamp<std::int64_t>(Elapsed(clock, start) * 255 / half, 0, 255));
    const int step = back ? 255 - t : t;
    if (step == lastStep) {
      Sleep(1);
      continue;
    }
    const std::int32_t fraction = FlashFraction(SoftenFlashes, colour, step);
    for (int i = 0; i < 256; ++i) display.ColorTable[i] = BlendColor(colour, display.DefColorTable[i], fraction);
    display.UpdatePalette();
    lastStep = step;
  }
}
