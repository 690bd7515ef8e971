/*
 * Covers the title scene: its set-up, the wave of the logo, the crawling credits, the blinking
 * lines and the start of level 1. The wave is tested as two plain functions of the scene time. The
 * rest runs whole frames through the form's timer handler and then reads Play, the run state, the
 * recorded events or the back buffer. Events.Take empties the record, so tests call it before the
 * step whose events they want to see alone.
 */
#include "scenes/TitleScene.h"

#include <string>
#include <vector>

#include "fixtures/GameFixture.h"
#include "sprites/TScrollBackground.h"

namespace {

struct Wave {
  std::uint32_t sceneTime;
  int amplitude, phase;
};

class LogoWaveTest : public ::testing::TestWithParam<Wave> {};

// Worked out apart from the game: A = trunc(16 - 16 cos(2 pi k / 256)) with
// k = (t div 60) mod 256; P = ((2^32 - t) mod 2^32) div 5, low 8 bits.
TEST_P(LogoWaveTest, FollowsTheSceneClock) {
  // At 1000, k is 16 and 16 - 16 cos(22.5 degrees) is 1.2, cut to 1. The phase takes 4294966296
  // div 5 = 858993259, whose low 8 bits are 107.
  const Wave& w = GetParam();
  EXPECT_EQ(LogoWaveAmplitude(w.sceneTime), w.amplitude) << w.sceneTime;
  EXPECT_EQ(LogoWavePhase(w.sceneTime), w.phase) << w.sceneTime;
}

// Time 3840 is a quarter turn, where the value falls just short of 16 and is cut to 15, while
// 11520 gives 16. The last case is the highest time 32 bits can hold.
INSTANTIATE_TEST_SUITE_P(Cases, LogoWaveTest,
                         ::testing::Values(Wave{0, 0, 0}, Wave{1, 0, 51}, Wave{5, 0, 50}, Wave{10, 0, 49},
                                           Wave{60, 0, 39}, Wave{1000, 1, 107}, Wave{3840, 15, 51},
                                           Wave{7680, 32, 51}, Wave{7739, 32, 39}, Wave{11520, 16, 51},
                                           Wave{15360, 0, 51}, Wave{23040, 32, 51}, Wave{4294967295u, 17, 0}));

class TitleSceneTest : public GameFixture {
 protected:
  // Frames run the way the frame timer runs them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) form->DXTimerTimer(0);
  }
  // How many pixels of the title's red line the back buffer shows.
  int RedPixels() {
    const std::uint8_t red = form->dxdraw.ColorMatch(MakeEntry(255, 0, 0));
    int count = 0;
    // Looks only at the rectangle x 193 to 479, y 280 to 329, so red elsewhere on the screen does
    // not count.
    for (int y = 280; y < 330; ++y)
      for (int x = 193; x < 480; ++x) count += form->dxdraw.Surface().At(x, y) == red;
    return count;
  }
};

TEST_F(TitleSceneTest, SetUpClearsTheLastGameStartsTheMusicAndLaysTheSteel) {
  // Leftovers of an earlier game, set to values the scene must change, so the checks below cannot
  // pass by chance.
  Play.GodMode = true;
  Play.Weapon = 2;
  form->Services().Run().creditsX = 5;
  form->Services().StartScene(SceneId::Title);
  EXPECT_EQ(application.Events.Take(), (std::vector<std::string>{"scene:1", "stop:bossdead", "sound:music"}));
  EXPECT_FALSE(Play.GodMode);
  EXPECT_EQ(Play.Weapon, 0);
  EXPECT_EQ(form->Services().Run().creditsX, 640);
  ASSERT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  auto* steel = dynamic_cast<TScrollBackground*>(form->SpriteEngine.Sprites()[0]);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(steel->Image(), &form->ImageList.Find("steel"));
  EXPECT_EQ(steel->Z(), -5);
  EXPECT_EQ(steel->X, 0.0);
  EXPECT_EQ(steel->Y, 0.0);
  EXPECT_EQ(steel->ScrollSpeedX, 0.0);
  EXPECT_EQ(steel->ScrollSpeedY, -2.0);
  EXPECT_TRUE(steel->Tiled);
  EXPECT_EQ(steel->MapWidth(), 1);
  EXPECT_EQ(steel->MapHeight(), 1);
}

TEST_F(TitleSceneTest, StoppingTheBossSoundDoesNotNeedSoundSwitchedOn) {
  // Switches sound off: the music request is then missing from the events, but the stop is still
  // there.
  form->OptionSoundClick();
  application.Events.Take();
  form->Services().StartScene(SceneId::Title);
  EXPECT_EQ(application.Events.Take(), (std::vector<std::string>{"scene:1", "stop:bossdead"}));
}

TEST_F(TitleSceneTest, EveryFrameGivesTwoSpareLivesAndRunsTheSteelDown) {
  // Lives below, near and above 2 all end at 2, so the value is set and not added to. The three
  // frames also move the steel three steps of 1.92.
  for (std::int16_t before : {0, 1, 5}) {
    Play.Lives = before;
    Frames(1);
    EXPECT_EQ(Play.Lives, 2);
  }
  EXPECT_NEAR(form->SpriteEngine.Sprites()[0]->Y, 3 * 1.92, 1e-12);
}

TEST_F(TitleSceneTest, CreditsCrawlLeftAndWrapBelowMinus470) {
  // Two pixels a frame: 640 - 3 * 2 = 634.
  Frames(3);
  EXPECT_EQ(form->Services().Run().creditsX, 634);
  form->Services().Run().creditsX = -468;
  Frames(1);
  EXPECT_EQ(form->Services().Run().creditsX, -470) << "-470 is not below -470";
  Frames(1);
  // The step to -472 is below -470, so the position goes back to 640 within that same frame.
  EXPECT_EQ(form->Services().Run().creditsX, 640);
  Frames(1);
  EXPECT_EQ(form->Services().Run().creditsX, 638);
}

TEST_F(TitleSceneTest, CreditsHaveLeftTheScreenWhenTheyWrap) {
  TCanvas& canvas = form->dxdraw.Canvas();
  canvas.Font.Name = "arial";
  canvas.Font.Size = 12;
  canvas.Font.Style = 0;
  // With a width of at most 470, text at x -470 ends at or left of x 0, so the jump back to 640 is
  // not seen.
  EXPECT_LE(canvas.TextWidth(kTitleCredits), 470);
  EXPECT_GT(canvas.TextWidth(kTitleCredits), 300) << "a makers' notice with the address, not a stub";
}

TEST_F(TitleSceneTest, TitleLinesShowForThreeHundredMillisecondsThenHide) {
  Frames(1);  // scene time 0
  EXPECT_GT(RedPixels(), 100);
  while (form->Services().SceneClock() < 300) Frames(1);
  Frames(1);  // drawn with a scene time from 300 on
  EXPECT_EQ(RedPixels(), 0);
  while (form->Services().SceneClock() < 600) Frames(1);
  // The lines are back from 600 on, so they blink with 300 on and 300 off.
  Frames(1);
  EXPECT_GT(RedPixels(), 100);
}

TEST_F(TitleSceneTest, FirstButtonStartsLevelOneAfterTheFade) {
  Frames(2);
  application.Events.Take();
  form->DXInput.States |= InputBit(InputButton1);
  // Taken before the frame, because the fade and the wait after it both pass inside that one call.
  const std::uint32_t start = Tick();
  Frames(1);
  EXPECT_EQ(Play.Scene, SceneId::Level1);
  EXPECT_EQ(application.Events.Take(), (std::vector<std::string>{"sound:SceneMov", "fade:0:300", "scene:2"}));
  EXPECT_GE(Tick() - start, 300u + 200u);
  EXPECT_EQ(form->DXInput.States & InputBit(InputButton1), 0u) << "the press does not carry into level 1";
}

TEST_F(TitleSceneTest, OtherButtonsDoNothing) {
  // The button next to the first and the up direction, held for three frames, must leave the scene
  // as it is.
  form->DXInput.States |= InputBit(InputButton1 + 1) | InputBit(InputUp);
  Frames(3);
  EXPECT_EQ(Play.Scene, SceneId::Title);
}

}  // namespace
