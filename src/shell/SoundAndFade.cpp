/*
 * Plays and stops named sounds and fades the screen to one colour, noting what it does in the
 * application's events. A fade blends the palette step by step where that can be animated and just
 * waits where it cannot, then fills the screen.
 */
#include <cstdlib>
#include <string>

#include "core/BlendColor.h"
#include "shell/MainForm.h"
#include "shell/SoftFlashes.h"

void TMainForm::PlaySound(std::string_view name, bool wait) {
  if (!OptionSound->Checked) return;
  TWaveCollectionItem& wave = DXWaveList.Find(name);
  application_.Events.Add("sound:" + wave.Name);
  wave.Play(DXSound, SystemClock(), wait);
}

void TMainForm::StopSound(std::string_view name) {
  // OptionSound is not asked here, so a sound begun before it was switched off can still be
  // stopped.
  TWaveCollectionItem& wave = DXWaveList.Find(name);
  application_.Events.Add("stop:" + wave.Name);
  wave.Stop(DXSound);
}

void TMainForm::FadeTo(PaletteEntry colour, std::uint32_t milliseconds) {
  if (!dxdraw.Initialized()) return;
  application_.Events.Add("fade:" + std::to_string(colour) + ":" + std::to_string(milliseconds));
  const std::uint8_t fill = dxdraw.ColorMatch(FadeFillColour(SoftenFlashes, colour));
  bool faded = false;
  if (dxdraw.CanPaletteAnimation()) {
    const std::uint32_t start = SystemClock().TickCount();
    for (;;) {
      const std::uint32_t elapsed = std::uint32_t(std::abs(std::int32_t(SystemClock().TickCount() - start)));
      if (elapsed >= milliseconds) break;
      const std::int32_t fraction =
          FlashFraction(SoftenFlashes, colour, std::int32_t(double(elapsed) / double(milliseconds) * 255.0));
      // Each step starts from DefColorTable, not from the last step's result, so the blends do not
      // add up.
      for (int i = 0; i < 256; ++i) dxdraw.ColorTable[i] = BlendColor(colour, dxdraw.DefColorTable[i], fraction);
      dxdraw.UpdatePalette();
      faded = true;
    }
  } else {
    Sleep(milliseconds);
  }
  // The fill comes before the palette is put back; otherwise the old picture would show again in
  // its own colours.
  for (int i = 0; i < 4; ++i) {
    dxdraw.Surface().Fill(fill);
    dxdraw.Flip();
  }
  if (faded) {
    dxdraw.ColorTable = dxdraw.DefColorTable;
    dxdraw.UpdatePalette();
  }
  dxdraw.Surface().Fill(fill);
  dxdraw.Flip();
}
