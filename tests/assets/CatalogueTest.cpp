/*
 * Checks the image list, the wave list and the force-feedback tree as LoadImages, LoadWaves and
 * BuildEffects fill them, against names, sizes and colours written out here. The sounds play into
 * a null audio device on a virtual clock, so the tests move time on with Sleep and can bound a
 * wait to within milliseconds. Effects are followed through a recording device that writes to an
 * event log.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "assets/Catalogue.h"
#include "backends/headless/HeadlessBackend.h"
#include "platform/ComponentError.h"

namespace {

// SetUp loads the list afresh for each test, so a test may change its pictures without disturbing
// the others.
class ImageCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadImages(images); }
  TDXImageList images;
};

TEST_F(ImageCatalogueTest, ColourTableKeepsFixedEntriesAndHasNoDuplicates) {
  const PaletteTable table = images.MakeColorTable();
  EXPECT_EQ(table[0], MakeEntry(0, 0, 0));
  EXPECT_EQ(table[255], MakeEntry(255, 255, 255));
  EXPECT_EQ(table[249], MakeEntry(255, 0, 0));
  EXPECT_EQ(table[7], MakeEntry(192, 192, 192));
  // A set drops repeats, so 256 members out of 256 entries means that no two are equal.
  EXPECT_EQ(std::set<PaletteEntry>(table.begin(), table.end()).size(), 256u) << "every entry used, none twice";
}

TEST_F(ImageCatalogueTest, ColourTableFillsDuringTheSecondPicture) {
  TDXImageList firstOnly;
  firstOnly.Items.push_back(images.Items[0]);
  const PaletteTable afterFirst = firstOnly.MakeColorTable();
  // With the first picture alone some entries stay free (0, not a fixed colour).
  int freeEntries = 0;
  // Slots 0 to 7 and 248 to 255 hold the fixed colours, which leaves 8 to 247 for the pictures.
  for (int i = 8; i < 248; ++i) freeEntries += afterFirst[std::size_t(i)] == 0;
  EXPECT_GT(freeEntries, 0) << "the street alone must not fill the table";

  TDXImageList firstTwo;
  firstTwo.Items.push_back(images.Items[0]);
  firstTwo.Items.push_back(images.Items[1]);
  // Equality with the table of the whole list shows that the later pictures change nothing in it.
  EXPECT_EQ(firstTwo.MakeColorTable(), images.MakeColorTable()) << "full after the second picture";
}

TEST_F(ImageCatalogueTest, SkyEntryIsABluishDuskColour) {
  const PaletteEntry sky = images.MakeColorTable()[152];
  EXPECT_GT(BlueOf(sky), GreenOf(sky));
  EXPECT_GT(BlueOf(sky), 60);
}

// The frame count and the size of one frame expected of a picture, looked up by its name.
struct FrameCase {
  const char* name;
  int frames, width, height;
};
class FrameLayoutTest : public ImageCatalogueTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameLayoutTest, CutsWholeFramesOnly) {
  const FrameCase& c = GetParam();
  const TPictureCollectionItem& item = images.Find(c.name);
  EXPECT_EQ(item.FrameCount(), c.frames);
  EXPECT_EQ(item.FrameWidth(), c.width);
  EXPECT_EQ(item.FrameHeight(), c.height);
}

INSTANTIATE_TEST_SUITE_P(Images, FrameLayoutTest,
                         ::testing::Values(FrameCase{"enemyv", 3, 90, 125}, FrameCase{"Burn", 8, 65, 82},
                                           FrameCase{"Explosion", 4, 48, 32}, FrameCase{"Machine", 4, 99, 130},
                                           FrameCase{"cadde", 1, 640, 480}, FrameCase{"bounceh", 4, 600, 67},
                                           FrameCase{"steel", 1, 128, 128}));

// The colours are compared as numbers, so the byte order matters: 0x0000FF is pure red here, and
// 16777092 is 0xFFFF84, that is red 0x84 with green and blue full.
struct KeyCase {
  const char* name;
  bool transparent;
  std::uint32_t colorRef;  // Windows colour: red in the low byte
};
class TransparentColourTest : public ImageCatalogueTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(TransparentColourTest, IsTheListedWindowsColour) {
  const TPictureCollectionItem& item = images.Find(GetParam().name);
  EXPECT_EQ(item.Transparent, GetParam().transparent);
  EXPECT_EQ(item.TransparentColor, GetParam().colorRef);
}

INSTANTIATE_TEST_SUITE_P(Images, TransparentColourTest,
                         ::testing::Values(KeyCase{"cadde", true, 0xFFFF00}, KeyCase{"sun", true, 0x0000FF},
                                           KeyCase{"tree", true, 16777092}, KeyCase{"steel", false, 9145227},
                                           KeyCase{"scape", true, 1054736}, KeyCase{"shock", true, 16187631}));

TEST_F(ImageCatalogueTest, HoldsTheTwentyThreePicturesInListOrder) {
  ASSERT_EQ(images.Items.size(), 23u);
  // The order is checked at the front, in the middle and at the back, because the colour table
  // depends on which pictures come first.
  EXPECT_EQ(images.Items.front().Name, "cadde");
  EXPECT_EQ(images.Items[16].Name, "steel");
  EXPECT_EQ(images.Items.back().Name, "elec");
}

TEST_F(ImageCatalogueTest, PictureWithoutPatternSizeIsOneFrame) {
  // A copy, so clearing the pattern size leaves the list alone. With no pattern the frame is as
  // wide as the whole picture.
  TPictureCollectionItem item = images.Find("Logo");
  item.PatternWidth = item.PatternHeight = 0;
  EXPECT_EQ(item.FrameCount(), 1);
  EXPECT_EQ(item.FrameWidth(), 315);
}

TEST_F(ImageCatalogueTest, LookupIgnoresCaseAndReportsMissingNames) {
  // The result carries the name as listed, not as it was asked for; the error below quotes the
  // name asked for.
  EXPECT_EQ(images.Find("Bounce2").Name, "bounce2");
  EXPECT_EQ(images.Find("Bounceh").Name, "bounceh");
  EXPECT_EQ(images.Find("EXPLOSION").Name, "Explosion");
  try {
    images.Find("Bounce3");
    FAIL();
  } catch (const ComponentError& error) {
    EXPECT_STREQ(error.what(), "Image 'Bounce3' not found");
  }
}

// The members are built in the order they are declared, and each is handed the one before it: the
// clock to the audio, the audio to the sound, the sound to the waves. Reordering them would pass
// on an object not yet built.
class WaveCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadWaves(waves);
    sound.Initialize();
  }
  TWaveCollectionItem& Wave(const char* name) { return waves.Find(name); }
  void Play(const char* name) { Wave(name).Play(sound, clock, false); }

  VirtualClock clock{60};
  NullAudio audio{clock};
  TDXSound sound{audio};
  TDXWaveList waves{sound};
};

TEST_F(WaveCatalogueTest, OverlappingExplosionsEachGetAVoice) {
  Play("Explosion");
  // The pause is shorter than the explosion, so the earlier voices are still busy and each call
  // needs another.
  clock.Sleep(100);
  Play("Explosion");
  clock.Sleep(100);
  Play("Explosion");
  EXPECT_EQ(Wave("Explosion").VoiceCount(), 3);
  clock.Sleep(1000);  // all three have finished
  Play("Explosion");
  EXPECT_EQ(Wave("Explosion").VoiceCount(), 3) << "an idle voice is reused";
}

TEST_F(WaveCatalogueTest, MusicRestartsOnItsOneVoice) {
  Play("music");
  clock.Sleep(5000);
  // Played again while still sounding, the music keeps its single voice, where an explosion would
  // take a second one.
  Play("music");
  EXPECT_EQ(Wave("music").VoiceCount(), 1);
  clock.Sleep(60000);
  EXPECT_TRUE(audio.Playing(0)) << "looped music never runs out";
}

TEST_F(WaveCatalogueTest, StoppingAnIdleSoundDoesNothing) {
  // Stopping before the first play must neither fail nor create a voice.
  Wave("bossdead").Stop(sound);
  EXPECT_EQ(Wave("bossdead").VoiceCount(), 0);
  Play("bossdead");
  Wave("bossdead").Stop(sound);
  EXPECT_FALSE(audio.Playing(0));
}

TEST_F(WaveCatalogueTest, PlayWithWaitReturnsWhenTheSoundHasEnded) {
  const std::uint32_t start = clock.TickCount();
  Wave("god").Play(sound, clock, true);
  const std::uint32_t waited = clock.TickCount() - start;
  EXPECT_GE(waited, NullAudio::DurationMs(Wave("god").Wave));
  // The end is noticed at the next look, so the wait may run over by less than one 10 ms step: a
  // sound of 95 ms may take up to 104.
  EXPECT_LT(waited, NullAudio::DurationMs(Wave("god").Wave) + 10) << "looked every 10 ms";
}

TEST_F(WaveCatalogueTest, NothingPlaysWhileTheOutputIsReleased) {
  sound.Finalize();
  // With the output released, Play returns quietly and makes no voice; after Initialize the same
  // item plays without being loaded again.
  Play("Explosion");
  EXPECT_EQ(Wave("Explosion").VoiceCount(), 0);
  sound.Initialize();
  Play("Explosion");
  EXPECT_EQ(Wave("Explosion").VoiceCount(), 1);
}

TEST_F(WaveCatalogueTest, MissingNameIsAnError) {
  try {
    waves.Find("boom");
    FAIL();
  } catch (const ComponentError& error) {
    EXPECT_STREQ(error.what(), "Wave 'boom' not found");
  }
}

TEST(EffectTreeTest, MachineGunHoldsAVibrationAndAPush) {
  ScriptedInput keys;
  RecordingFeedback feedback;
  TDXInput input{keys, feedback};
  BuildEffects(input);
  ForceFeedbackEffect& gun = input.JoystickEffects.Find("Machine gun");
  // ASSERT, because the checks below index both children.
  ASSERT_EQ(gun.Children.size(), 2u);
  EXPECT_EQ(gun.Children[0]->EffectType, TEffectType::etPeriodic);
  EXPECT_EQ(gun.Children[0]->ConstantY, 4000);
  EXPECT_EQ(gun.Children[0]->Period, 80);
  EXPECT_EQ(gun.Children[1]->EffectType, TEffectType::etConstantForce);
  EXPECT_EQ(gun.Children[1]->ConstantY, 8000);
  EXPECT_EQ(input.JoystickEffects.Name, "Effects");
  // The joystick and keyboard trees are separate, so an effect of one is not found in the other.
  EXPECT_THROW(input.KeyboardEffects.Find("Machine gun"), ComponentError);
  try {
    input.JoystickEffects.Find("Rumble");
    FAIL();
  } catch (const ComponentError& error) {
    EXPECT_STREQ(error.what(), "Effect 'Rumble' not found");
  }
}

TEST(EffectTreeTest, StartingAGroupStartsItsChildren) {
  ScriptedInput keys;
  RecordingFeedback feedback;
  EventLog log;
  log.Enable();
  feedback.Attach(log);
  TDXInput input{keys, feedback};
  BuildEffects(input);
  input.StartEffect(input.JoystickEffects.Find("Machine gun"));
  input.StopEffect(input.JoystickEffects.Find("Machine gun"));
  // The group comes before its children, and they follow in list order, for stopping as for
  // starting. The whole log is compared, so an extra event fails as well.
  EXPECT_EQ(log.Take(), (std::vector<std::string>{"effect-start:Machine gun", "effect-start:vibrate",
                                                  "effect-start:reaction", "effect-stop:Machine gun",
                                                  "effect-stop:vibrate", "effect-stop:reaction"}));
}

}  // namespace
