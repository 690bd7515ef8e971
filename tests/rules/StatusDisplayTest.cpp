/*
 * Checks the score, god mode mark, weapon name and life icons by the pixels they leave on the back
 * buffer. Each test sets the shared Play values, calls dowork once and reads the surface. Expected
 * text is not stored as pictures: Written draws it with the same font on a scratch surface, and
 * the two sets of pixel positions must match exactly. Texts are told apart by colour and by the
 * band of the screen they start in, icons by comparing them with their picture.
 */
#include "sprites/StatusDisplay.h"

#include <set>
#include <string>
#include <utility>

#include "fixtures/GameFixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Windows colours: red in the low byte.
constexpr std::uint32_t clBlack = 0, clRed = 0x0000FF, clYellow = 0x00FFFF, clBlue = 0xFF0000;
// The texts stand above the icons' row and start at x 10, 205 and 400.
constexpr int kIconsY = 450;
// Covers left up to but not including right, so neighbouring bands share no column.
struct Band {
  int left, right;
};
constexpr Band kScoreBand{0, 205}, kGodBand{205, 400}, kWeaponBand{400, 640};

class StatusDisplayTest : public GameFixture {
 protected:
  // Removes the sprites and fills the surface with one green, so that pixels in other colours come
  // from the status display. Play is shared between tests, so its values are set afresh here.
  void SetUp() override {
    GameFixture::SetUp();
    form->SpriteEngine.ClearSprites();
    background_ = form->dxdraw.ColorMatch(MakeEntry(0, 128, 0));
    form->dxdraw.Surface().Fill(background_);
    Play.Score = 0;
    Play.GodMode = false;
    Play.Weapon = 0;
    Play.Lives = 2;
  }

  std::uint8_t Ink(std::uint32_t colorRef) const {
    // Takes the colour apart byte by byte: clBlue, 0xFF0000, gives red 0, green 0 and blue 255.
    // The shifts bind tighter than the masks, so no brackets are needed.
    return form->dxdraw.ColorMatch(MakeEntry(colorRef & 0xFF, colorRef >> 8 & 0xFF, colorRef >> 16 & 0xFF));
  }

  // The back buffer's pixels of one colour within a band above the icons.
  Pixels Shown(std::uint32_t colorRef, Band band) const {
    const Surface8& back = form->dxdraw.Surface();
    const std::uint8_t ink = Ink(colorRef);
    Pixels found;
    for (int y = 0; y < kIconsY; ++y)
      for (int x = band.left; x < band.right; ++x)
        if (back.At(x, y) == ink) found.insert({x, y});
    return found;
  }

  // Where the canvas puts the ink of a text in the status display's font.
  Pixels Written(std::string_view text, int x, int y) const {
    Surface8 scratch(640, 480);
    TCanvas canvas;
    // Uses the form's own colour table, so that white is matched to the same index here as on the
    // real surface.
    canvas.Bind(&scratch, &form->dxdraw.ColorTable);
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.Font = TFont{"arial", 20, clWhite, 0};
    canvas.TextOut(x, y, text);
    // The ink is white whatever colour the display uses, as just the positions are returned.
    const std::uint8_t ink = form->dxdraw.ColorMatch(MakeEntry(255, 255, 255));
    Pixels found;
    for (int py = 0; py < 480; ++py)
      for (int px = 0; px < 640; ++px)
        if (scratch.At(px, py) == ink) found.insert({px, py});
    return found;
  }

  // A text over its black shadow two pixels lower, as the two show.
  void ExpectShadowedText(std::string_view text, int x, int y, std::uint32_t colour, Band band) const {
    const Pixels face = Written(text, x, y);
    // The face is drawn over the shadow, so a shadow pixel that the face also covers shows the
    // face's colour and is left out here.
    Pixels shadow;
    for (const auto& p : Written(text, x, y + 2))
      if (!face.contains(p)) shadow.insert(p);
    EXPECT_EQ(Shown(colour, band), face) << text;
    EXPECT_EQ(Shown(clBlack, band), shadow) << text << "'s shadow";
  }

  void ExpectNothingIn(Band band) const {
    const Surface8& back = form->dxdraw.Surface();
    // ASSERT leaves this helper at the first stray pixel, so a failure gives one message and not
    // one for each pixel.
    for (int y = 0; y < kIconsY; ++y)
      for (int x = band.left; x < band.right; ++x) ASSERT_EQ(back.At(x, y), background_) << x << ", " << y;
  }

  // The icons' last two rows fall below the 480-line screen.
  bool IconAt(int x) const {
    const Picture8& icon = form->ImageList.Find("plive").Surface();
    const Surface8& back = form->dxdraw.Surface();
    // Compares the 30 rows from 450 to 479, index by index, and stops at the first difference.
    for (int y = 0; y < back.Height() - kIconsY; ++y)
      for (int i = 0; i < icon.Width(); ++i)
        if (back.At(x + i, kIconsY + y) != icon.Row(y)[i]) return false;
    return true;
  }

  static constexpr std::uint32_t clWhite = 0xFFFFFF;
  std::uint8_t background_ = 0;
};

struct Variant {
  const char* name;
  bool godMode;
  std::int16_t weapon;
  std::uint32_t fontColourAfter;
};

class StatusVariantTest : public StatusDisplayTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(StatusVariantTest, ShowsScoreGodMarkAndWeaponName) {
  const Variant& v = GetParam();
  Play.GodMode = v.godMode;
  Play.Weapon = v.weapon;
  Play.Score = 1000;
  form->Services().dowork();

  EXPECT_EQ(Shown(clBlack, kScoreBand), Written("Score:1000", 10, 10)) << "no shadow, no space";
  if (v.godMode)
    ExpectShadowedText("KUX MODE", 205, 10, clRed, kGodBand);
  else
    ExpectNothingIn(kGodBand);
  if (v.weapon == 1) ExpectShadowedText("ZIBBOBURNER", 400, 10, clYellow, kWeaponBand);
  if (v.weapon == 2) ExpectShadowedText("ZIBBOSHOCKER", 400, 10, clBlue, kWeaponBand);
  if (v.weapon == 0) ExpectNothingIn(kWeaponBand);
  // The god mode mark sets its colour before the weapon name does: with both shown, red is set
  // first and blue is what stays.
  EXPECT_EQ(form->dxdraw.Canvas().Font.Color, v.fontColourAfter) << "the canvas keeps the last colour set";
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusVariantTest,
                         ::testing::Values(Variant{"MachineGun", false, 0, clBlack},
                                           Variant{"Burner", false, 1, clYellow},
                                           Variant{"Shocker", false, 2, clBlue}, Variant{"GodMode", true, 0, clRed},
                                           Variant{"GodModeWithTheShocker", true, 2, clBlue}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatusDisplayTest, ScoreZeroIsTheDigitRightAfterTheColon) {
  form->Services().dowork();
  EXPECT_EQ(Shown(clBlack, kScoreBand), Written("Score:0", 10, 10));
}

// The level's dialogue after it draws with what is left on the canvas.
TEST_F(StatusDisplayTest, SetsAPlainTwentyPointArialThatStaysOnTheCanvas) {
  TCanvas& canvas = form->dxdraw.Canvas();
  // Differs from the expected result in name, size, style and brush, so each check below proves
  // that dowork set that value.
  canvas.Font = TFont{"MS Sans Serif", 8, clWhite, fsBold | fsItalic};
  canvas.Brush.Style = TBrushStyle::bsSolid;
  form->Services().dowork();
  EXPECT_EQ(canvas.Font.Name, "arial");
  EXPECT_EQ(canvas.Font.Size, 20);
  EXPECT_EQ(canvas.Font.Style, 0u);
  EXPECT_EQ(canvas.Brush.Style, TBrushStyle::bsClear);
}

struct IconCase {
  std::int16_t lives;
  int icons;
};

class LifeIconTest : public StatusDisplayTest, public ::testing::WithParamInterface<IconCase> {};

TEST_P(LifeIconTest, OneIconPerLifeAndOneForTheShipInPlay) {
  const IconCase& c = GetParam();
  Play.Lives = c.lives;
  form->Services().dowork();
  // Looks at all four places, x 520, 550, 580 and 610, so an icon too many fails as well as one
  // too few. With 2 lives the first three must be there and the fourth must not.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(IconAt(520 + 30 * i), i < c.icons) << "icon " << i << " at x " << 520 + 30 * i;
}

INSTANTIATE_TEST_SUITE_P(Cases, LifeIconTest,
                         ::testing::Values(IconCase{-1, 0}, IconCase{0, 1}, IconCase{2, 3}, IconCase{3, 4}),
                         [](const auto& info) { return "Icons" + std::to_string(info.param.icons); });

// Drawn as a plain picture: the magenta round the ship covers what was there.
TEST_F(StatusDisplayTest, IconsKeepTheirKeyColour) {
  Play.Lives = 0;
  form->Services().dowork();
  const std::uint8_t magenta = form->dxdraw.ColorMatch(MakeEntry(255, 0, 255));
  int shown = 0;
  // Searches just the first icon's place, 28 pixels wide, since with 0 lives that is the one
  // drawn.
  for (int y = kIconsY; y < 480; ++y)
    for (int x = 520; x < 520 + 28; ++x) shown += form->dxdraw.Surface().At(x, y) == magenta;
  EXPECT_GT(shown, 0);
}

}  // namespace
