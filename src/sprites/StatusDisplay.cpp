#include "sprites/StatusDisplay.h"

#include <array>
#include <string>
#include <string_view>

#include "core/PlayState.h"

namespace {

// Windows colours: red in the low byte.
constexpr std::uint32_t clBlack = 0, clRed = 0x0000FF, clYellow = 0x00FFFF, clBlue = 0xFF0000;

constexpr int kShadowDrop = 2;
constexpr int kIconsX = 520, kIconsY = 450, kIconSpacing = 30;

// A text over its black shadow two pixels lower; leaves the canvas in its colour.
void ShadowedText(TCanvas& canvas, int x, int y, std::string_view text, std::uint32_t colour) {
  canvas.Font.Color = clBlack;
  canvas.TextOut(x, y + kShadowDrop, text);
  canvas.Font.Color = colour;
  canvas.TextOut(x, y, text);
}

struct WeaponName {
  std::string_view text;  // empty: the machine gun shows no name
  std::uint32_t colour;
};

// By Weapon: machine gun, burner, shocker.
constexpr std::array<WeaponName, 3> kWeaponNames{{{"", clBlack}, {"ZIBBOBURNER", clYellow}, {"ZIBBOSHOCKER", clBlue}}};

}  // namespace

void DrawStatus(TCanvas& canvas, const TPictureCollectionItem& lifeIcon, std::int32_t score) {
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Font.Style = 0;
  canvas.Font.Color = clBlack;
  canvas.Font.Size = 20;
  canvas.Font.Name = "arial";
  canvas.TextOut(10, 10, "Score:" + std::to_string(score));
  if (Play.GodMode) ShadowedText(canvas, 205, 10, "KUX MODE", clRed);
  const WeaponName& weapon = kWeaponNames.at(std::size_t(Play.Weapon));
  if (!weapon.text.empty()) ShadowedText(canvas, 400, 10, weapon.text, weapon.colour);
  // The icon goes through the canvas as a plain picture, so its magenta
  // fringe shows around it, as it always did.
  for (int i = 0; i <= Play.Lives; ++i) canvas.Draw(kIconsX + kIconSpacing * i, kIconsY, lifeIcon.Surface());
}
