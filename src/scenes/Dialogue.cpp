/*
 * The LevelFrame picks one of four fixed windows, and the window's index picks the line from the
 * level's set, so the entries of a set must stand in the order of kWindows. Drawing looks the line
 * up afresh on each call and keeps no state.
 */
#include "scenes/Dialogue.h"

#include "components/Colors.h"
#include "components/TCanvas.h"

namespace {

constexpr int kLineY = 415, kLineSize = 10;

struct Window {
  std::int32_t first, last;  // LevelFrame, both inclusive
  std::uint32_t color;
};
// The pilot opens, warns of the boss and has the last word; the boss answers
// in between.
constexpr std::array<Window, 4> kWindows{{
    {50, 200, clBlue},
    {1200, 1300, clBlue},
    {1301, 1400, clRed},
    {1401, 1550, clBlue},
}};

constexpr const char* kBossWarning = "Dikkat! Büyük bir şey geliyor!";

}  // namespace

const DialogueSet DialogueA{{
    {210, "Pilot hazır, caddeye giriyorum!"},
    {100, kBossWarning},
    {100, "Bu cadde bizim! Geri dön, pilot!"},
    {100, "Geri dönmek yok. Ateş!"},
}};

const DialogueSet DialogueB{{
    {250, "Bu cadde daha da kalabalık!"},
    {150, kBossWarning},
    {100, "Kardeşimin intikamını alacağım!"},
    {90, "Sıra sende, koca Zibbo!"},
}};

ShownLine DialogueLineAt(const DialogueSet& set, std::int32_t levelFrame) {
  for (std::size_t i = 0; i < kWindows.size(); ++i)
    if (levelFrame >= kWindows[i].first && levelFrame <= kWindows[i].last) return {&set[i], kWindows[i].color};
  return {nullptr, 0};
}

void DrawDialogue(TCanvas& canvas, const DialogueSet& set, std::int32_t levelFrame, Language language) {
  // Size and style are set even when no line shows; the colour changes only with a line.
  canvas.Font.Size = kLineSize;
  canvas.Font.Style = fsBold;
  const ShownLine shown = DialogueLineAt(set, levelFrame);
  if (!shown.line) return;
  canvas.Font.Color = shown.color;
  canvas.TextOut(shown.line->X, kLineY, Shown(language, shown.line->Text));
}
