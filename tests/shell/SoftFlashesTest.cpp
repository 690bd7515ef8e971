/*
 * Checks the choice to soften flashes from the bare rule up to the palettes a running game shows.
 * FlashFraction and FadeFillColour are tested as plain functions, then the stored setting is read
 * from small settings files through ReadStoredChoices and ResolveChoices. The game tests run real
 * flashes and fades and measure how far the recorded palettes moved towards the target colour. The
 * last two fixtures set the choice before the form is used, once directly in the options and once
 * through a settings file.
 */
#include "shell/SoftFlashes.h"

#include <algorithm>
#include <string>

#include "core/BlendColor.h"
#include "fixtures/GameFixture.h"
#include "fixtures/ScratchFolder.h"

namespace {

constexpr PaletteEntry kBlack = 0, kWhite = 0xFFFFFF, kRed = 0xFF0000;
// The flash takes a colour ref and the fade a palette entry, which order red and blue differently.
// White reads the same either way.
constexpr std::uint32_t kWhiteColorRef = 0xFFFFFF;

// ------------------------------------------------------------------ the rule

struct FractionCase {
  bool soften;
  PaletteEntry colour;
  std::int32_t fraction, allowed;
};

class FlashFractionTest : public ::testing::TestWithParam<FractionCase> {};

// Softening halves the fraction and drops the remainder: 255 gives 127 and 100 gives 50. A blend
// towards black keeps its full fraction, since darkening is no flash.
TEST_P(FlashFractionTest, HalvesBlendsTowardsAnyColourButBlack) {
  const FractionCase& c = GetParam();
  EXPECT_EQ(FlashFraction(c.soften, c.colour, c.fraction), c.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FlashFractionTest,
    ::testing::Values(FractionCase{false, kWhite, 255, 255}, FractionCase{false, kWhite, 100, 100},
                      FractionCase{false, kBlack, 255, 255}, FractionCase{true, kWhite, 255, 127},
                      FractionCase{true, kWhite, 256, 128}, FractionCase{true, kWhite, 100, 50},
                      FractionCase{true, kWhite, 0, 0}, FractionCase{true, kRed, 255, 127},
                      FractionCase{true, kBlack, 255, 255}, FractionCase{true, kBlack, 100, 100}));

// Each channel is halved on its own, so red becomes (127, 0, 0), and black has nothing to halve.
TEST(FadeFillColourTest, HalfWayUpFromBlackWhenSoftened) {
  EXPECT_EQ(FadeFillColour(false, kWhite), kWhite);
  EXPECT_EQ(FadeFillColour(true, kWhite), MakeEntry(127, 127, 127));
  EXPECT_EQ(FadeFillColour(true, kRed), MakeEntry(127, 0, 0));
  EXPECT_EQ(FadeFillColour(true, kBlack), kBlack);
}

// ------------------------------------------------------- the stored choice

struct StoredCase {
  const char* name;
  const char* settings;  // nullptr: no settings file
  bool on;
  bool named = false;  // a value that cannot be used is named at start
};

// The run's choice when the command line does not give it.
bool StoredSoftenFlashes(const std::filesystem::path& file, bool named) {
  GameOptions game;
  const StoredChoices stored = ReadStoredChoices([&] { return TRegistry(file); });
  // The empty second argument stands for a command line that chose nothing, so the stored value
  // decides.
  ResolveChoices(game, {}, stored);
  EXPECT_EQ(game.settingsProblems.size(), named ? 1u : 0u);
  for (const std::string& problem : game.settingsProblems)
    EXPECT_EQ(problem.rfind(file.string() + ":2: \"SoftenFlashes\"", 0), 0u) << problem;
  return game.softenFlashes;
}

class StoredSoftenFlashesTest : public ::testing::TestWithParam<StoredCase> {
 protected:
  ScratchFolder folder;
};

TEST_P(StoredSoftenFlashesTest, OnOnlyWhenStoredAndNotZero) {
  const std::filesystem::path file = folder / "zibbo-rure" / "settings";
  if (GetParam().settings) WriteFileText(file, GetParam().settings);
  EXPECT_EQ(StoredSoftenFlashes(file, GetParam().named), GetParam().on);
}

// Setting names match in any letter case and any number but 0 turns softening on. Text is the
// wrong type even when it reads "1": it leaves softening off and is reported. A file with a broken
// section header also leaves it off, but adds nothing to settingsProblems.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredSoftenFlashesTest,
    ::testing::Values(StoredCase{"no file", nullptr, false},
                      StoredCase{"other values", "[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:1\n", false},
                      StoredCase{"on", "[Software\\Vostrak\\Rezavaviz]\n\"SoftenFlashes\"=dword:1\n", true},
                      StoredCase{"any number but 0", "[Software\\Vostrak\\Rezavaviz]\n\"softenflashes\"=dword:7\n", true},
                      StoredCase{"off", "[Software\\Vostrak\\Rezavaviz]\n\"SoftenFlashes\"=dword:0\n", false},
                      StoredCase{"text", "[Software\\Vostrak\\Rezavaviz]\n\"SoftenFlashes\"=\"1\"\n", false, true},
                      StoredCase{"unreadable file", "[Software\\Vostrak\\Rezavaviz\n", false}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so the blanks are replaced.
      std::string name = info.param.name;
      std::replace(name.begin(), name.end(), ' ', '_');
      return name;
    });

// ------------------------------------------------------ flashes and fades

// How far towards colour any entry of any shown palette went, 0 to 1.
double FurthestTowards(const std::vector<PaletteTable>& shown, const PaletteTable& defaults, PaletteEntry colour) {
  // Starts at 0, so a channel that moves away from the colour, or no palette at all, counts as no
  // movement. A channel going from 0 towards 255 that stands at 127 gives 127/255, about 0.498.
  double furthest = 0;
  for (const PaletteTable& palette : shown)
    for (int i = 0; i < 256; ++i)
      for (int shift : {0, 8, 16}) {
        const int from = int(defaults[i] >> shift & 0xFF), to = int(colour >> shift & 0xFF);
        const int now = int(palette[i] >> shift & 0xFF);
        // Channels that start close to the target are left out: with a distance of 2, a single
        // step of rounding would already count as half way.
        if (std::abs(to - from) >= 64) furthest = std::max(furthest, double(now - from) / double(to - from));
      }
  return furthest;
}

class SoftFlashesGameTest : public GameFixture {
 protected:
  double FlashReach() {
    // Forgets the palettes shown earlier, since one left from a previous flash or fade would raise
    // the measured maximum.
    palettes.shown.clear();
    form->Services().FlashScreen(200, kWhiteColorRef);
    return FurthestTowards(palettes.shown, form->dxdraw.DefColorTable, kWhite);
  }
  double FadeReach(PaletteEntry colour) {
    palettes.shown.clear();
    form->Services().FadeTo(colour, 300);
    return FurthestTowards(palettes.shown, form->dxdraw.DefColorTable, colour);
  }
};

TEST_F(SoftFlashesGameTest, OffByDefaultFlashesGoAllTheWay) {
  EXPECT_FALSE(form->Services().SoftenFlashes);
  EXPECT_GT(FlashReach(), 0.8);
  EXPECT_GT(FadeReach(kWhite), 0.9);
}

TEST_F(SoftFlashesGameTest, SoftenedFlashesAndFadesStopHalfWay) {
  form->Services().SoftenFlashes = true;
  const double flash = FlashReach();
  EXPECT_GT(flash, 0.3) << "still a flash";
  EXPECT_LE(flash, 0.5);
  const double fade = FadeReach(kWhite);
  EXPECT_GT(fade, 0.3);
  EXPECT_LE(fade, 0.5);
  // Looks at what the white fade left on the screen, so it has to run before the fade to black
  // below.
  for (std::uint32_t pixel : Screen().Pixels()) ASSERT_NE(pixel, kWhite) << "the fade never fills the screen white";
  EXPECT_GT(FadeReach(kBlack), 0.9) << "a fade to black still goes dark all the way";
}

class SoftFlashesFromTheCommandLine : public GameFixture {
 protected:
  // gtest runs the constructor before SetUp and the test body, so the option is in place by then.
  SoftFlashesFromTheCommandLine() { options.softenFlashes = true; }
};

TEST_F(SoftFlashesFromTheCommandLine, TurnsItOn) { EXPECT_TRUE(form->Services().SoftenFlashes); }

class SoftFlashesFromTheSettings : public GameFixture {
 protected:
  ScratchFolder folder;
  SoftFlashesFromTheSettings() {
    const std::filesystem::path file = folder / "zibbo-rure" / "settings";
    WriteFileText(file, "[Software\\Vostrak\\Rezavaviz]\n\"SoftenFlashes\"=dword:1\n");
    // The path is captured by value because the local variable ends with the constructor, while
    // the options keep the callable for later use.
    options.settings = [file] { return TRegistry(file); };
    ResolveChoices(options, {}, ReadStoredChoices(options.settings));
  }
};

TEST_F(SoftFlashesFromTheSettings, TurnsItOn) { EXPECT_TRUE(form->Services().SoftenFlashes); }

}  // namespace
