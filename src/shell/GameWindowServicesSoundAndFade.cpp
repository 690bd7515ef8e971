/*
 * Plays and stops sounds and fades the screen, adding an event for what it carries out. A fade
 * blends the palette by the system clock where the display can animate it and otherwise just
 * waits; both ways end with the surface filled and flipped.
 */
#include <cstdlib>
#include <string>

#include "core/BlendColor.h"
#include "shell/GameWindowServices.h"
#include "shell/SoftFlashes.h"

void GameWindowServices::PlaySound(std::string_view name, bool wait) {
  if (!parts_.soundOn()) return;
  TWaveCollectionItem& wave = parts_.waves.Find(name);
  parts_.application.Events.Add("sound:" + wave.Name);
  wave.Play(parts_.sound, SystemClock(), wait);
}

void GameWindowServices::StopSound(std::string_view name) {
  TWaveCollectionItem& wave = parts_.waves.Find(name);
  parts_.application.Events.Add("stop:" + wave.Name);
  wave.Stop(parts_.sound);
}

void GameWindowServices::FadeTo(PaletteEntry colour, std::uint32_t milliseconds) {
  TDXDraw& display = parts_.display;
  if (!display.Initialized()) return;
  parts_.application.Events.Add("fade:" + std::to_string(colour) + ":" + std::to_string(milliseconds));
  const std::uint8_t fill = display.ColorMatch(FadeFillColour(SoftenFlashes, colour));
  bool faded = false;
  if (display.CanPaletteAnimation()) {
    const std::uint32_t start = SystemClock().TickCount();
    for (;;) {
      const std::uint32_t elapsed = std::uint32_t(std::abs(std::int32_t(SystemClock().TickCount() - start)));
      // Zero milliseconds leaves at once, before the division below.
      if (elapsed >= milliseconds) break;
      // At 150 of 300 ms the step is 127.
      const std::int32_t fraction =
          FlashFraction(SoftenFlashes, colour, std::int32_t(double(elapsed) / double(milliseconds) * 255.0));
      for (int i = 0; i < 256; ++i) display.ColorTable[i] = BlendColor(colour, display.DefColorTable[i], fraction);
      display.UpdatePalette();
      faded = true;
    }
  } else {
    Sleep(milliseconds);
  }
  for (int i = 0; i < 4; ++i) {
    display.Surface().Fill(fill);
    display.Flip();
  }
  // The default palette returns only after the fills above; sooner, the old picture would show
  // again in its full colours.
  if (faded) {
    display.ColorTable = display.DefColorTable;
    display.UpdatePalette();
  }
  display.Surface().Fill(fill);
  display.Flip();
}
