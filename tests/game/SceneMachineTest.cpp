/*
 * Checks what a change of scene does to input, sprites, time and the event log of a game form that
 * GameFixture builds afresh for each test. A change comes either from StartScene directly or from
 * Play.NextScene, which DXTimerTimer applies at the end of a frame. Time comes from the backend's
 * clock, which the tests move on by sleeping.
 */
#include "GameFixture.h"
#include "platform/TSprite.h"

namespace {

class SceneMachineTest : public GameFixture {};

TEST_F(SceneMachineTest, StartSceneClearsButtonBitsOnly) {
  form->DXInput.States = (TInputStates(1) << 36) - 1;  // all 36 bits
  form->StartScene(3);
  // The low four bits outlive the change; bits 4 to 35 are cleared.
  EXPECT_EQ(form->DXInput.States, TInputStates(0xF));
  EXPECT_EQ(Play.Scene, 3);
}

TEST_F(SceneMachineTest, StartSceneEndsTheOldSceneThenResetsTheClock) {
  form->StartScene(3);
  form->SpriteEngine.ClearSprites();
  form->SpriteEngine.Create<TSprite>();
  form->Sleep(500);
  form->UpdateSceneTime();
  ASSERT_EQ(form->SceneTime, 500u);
  form->StartScene(4);  // scene 3 has no end routine: the sprite carries over
  EXPECT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  EXPECT_EQ(form->SceneTime, 0u);
  EXPECT_EQ(form->LastTick, Tick());
  form->StartScene(8);
  EXPECT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  form->StartScene(3);  // scene 8's end frees every sprite
  EXPECT_TRUE(form->SpriteEngine.Sprites().empty());
}

struct EndCase {
  std::uint8_t from;
  bool frees;
};
class SceneEndTest : public GameFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SceneEndTest, OnlyScenesWithAnEndRoutineFreeTheirSprites) {
  form->SpriteEngine.ClearSprites();
  // Setting the number directly skips that scene's start, so StartScene(3) below runs the end of a
  // scene that holds just the one sprite made here.
  Play.Scene = GetParam().from;
  form->SpriteEngine.Create<TSprite>();
  form->StartScene(3);
  EXPECT_EQ(form->SpriteEngine.Sprites().empty(), GetParam().frees) << "from scene " << int(GetParam().from);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneEndTest,
                         ::testing::Values(EndCase{0, false}, EndCase{1, true}, EndCase{2, true}, EndCase{3, false},
                                           EndCase{4, false}, EndCase{5, true}, EndCase{6, true}, EndCase{7, true},
                                           EndCase{8, true}, EndCase{9, true}, EndCase{10, false},
                                           EndCase{11, false}));

TEST_F(SceneMachineTest, NextSceneIsAppliedAtTheEndOfTheFrameAndCleared) {
  form->StartScene(4);
  Play.NextScene = 3;
  // Drops the events of StartScene(4), so that the count below covers the timer's call alone.
  application.Events.Take();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.Scene, 3);
  EXPECT_EQ(Play.NextScene, 0);
  const auto events = application.Events.Take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "scene:3");
}

TEST_F(SceneMachineTest, FrameOnADisplayThatCannotDrawIsSkippedWhole) {
  form->dxdraw.Finalize();
  Play.NextScene = 3;
  const int presents = Screen().Presents();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.NextScene, 3) << "no scene change either";
  EXPECT_EQ(Screen().Presents(), presents);
}

TEST_F(SceneMachineTest, SceneTimeSurvivesTheTickCountWrap) {
  auto& clock = static_cast<VirtualClock&>(backend.Devices().clock);
  // This is 16 ms before the 32-bit count wraps, so a sleep of 40 ends at 24. The unsigned 32-bit
  // difference 24 - 0xFFFFFFF0 is still 40; in a wider signed type it would be negative.
  clock.AdvanceTo(0xFFFFFFF0u);
  form->ResetSceneTime();
  clock.Sleep(40);  // the tick count wraps to 24
  ASSERT_LT(Tick(), 100u);
  form->UpdateSceneTime();
  EXPECT_EQ(form->SceneTime, 40u);
  EXPECT_EQ(form->LastTick, Tick());
  form->UpdateSceneTime();
  EXPECT_EQ(form->SceneTime, 40u) << "no time passed";
}

}  // namespace
