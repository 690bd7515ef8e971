/*
 * Drives the scene machine through the form's services and its frame timer, and checks what a
 * change of scene does to input, sprites and the scene clock. StartScene ends the scene in
 * Play.Scene and begins the new one at once, while a scene put in Play.NextScene waits for a frame
 * to apply it. The scene clock moves on only when UpdateSceneTime is called, so the tests sleep
 * first and update next. Other tests cover frames that cannot be drawn, frame watchers and the
 * wrap of the tick count.
 */
#include <string>
#include <vector>

#include "components/TSprite.h"
#include "fixtures/GameFixture.h"

namespace {

class SceneMachineTest : public GameFixture {};

TEST_F(SceneMachineTest, StartSceneClearsButtonBitsOnly) {
  // The cast comes before the shift because a plain int cannot be shifted by 36. Bits 0 to 35 are
  // set, and only bits 0 to 3 may be left afterwards.
  form->DXInput.States = (TInputStates(1) << 36) - 1;  // all 36 bits
  form->Services().StartScene(SceneId::GameOver);
  EXPECT_EQ(form->DXInput.States, TInputStates(0xF));
  EXPECT_EQ(Play.Scene, SceneId::GameOver);
}

TEST_F(SceneMachineTest, StartSceneEndsTheOldSceneThenResetsTheClock) {
  form->Services().StartScene(SceneId::GameOver);
  // Empties the engine first, so the later count of one can only be the sprite made on the next
  // line.
  form->SpriteEngine.ClearSprites();
  form->SpriteEngine.Create<TSprite>();
  form->Services().Sleep(500);
  form->Services().UpdateSceneTime();
  ASSERT_EQ(form->Services().SceneClock(), 500u);
  form->Services().StartScene(SceneId::EnteringLevel2);  // scene 3 has no end routine: the sprite carries over
  EXPECT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  EXPECT_EQ(form->Services().SceneClock(), 0u);
  form->Services().Sleep(7);
  form->Services().UpdateSceneTime();
  EXPECT_EQ(form->Services().SceneClock(), 7u) << "counted from the new scene's start";
  form->Services().StartScene(SceneId::EnteringLevel4);
  EXPECT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  form->Services().StartScene(SceneId::GameOver);  // scene 8's end frees every sprite
  EXPECT_TRUE(form->SpriteEngine.Sprites().empty());
}

struct EndCase {
  std::uint8_t from;
  bool frees;
};
class SceneEndTest : public GameFixture, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SceneEndTest, OnlyScenesWithAnEndRoutineFreeTheirSprites) {
  form->SpriteEngine.ClearSprites();
  // Set directly, not through StartScene, so that the only scene change in the test is the one
  // that ends this scene.
  Play.Scene = SceneId(GetParam().from);
  form->SpriteEngine.Create<TSprite>();
  form->Services().StartScene(SceneId::GameOver);
  EXPECT_EQ(form->SpriteEngine.Sprites().empty(), GetParam().frees) << "from scene " << int(GetParam().from);
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneEndTest,
                         ::testing::Values(EndCase{0, false}, EndCase{1, true}, EndCase{2, true}, EndCase{3, false},
                                           EndCase{4, false}, EndCase{5, true}, EndCase{6, true}, EndCase{7, true},
                                           EndCase{8, true}, EndCase{9, true}, EndCase{10, false},
                                           EndCase{11, false}));

TEST_F(SceneMachineTest, NextSceneIsAppliedAtTheEndOfTheFrameAndCleared) {
  form->Services().StartScene(SceneId::EnteringLevel2);
  Play.NextScene = SceneId::GameOver;
  // Drops the events of the StartScene above, so that the list taken after the frame holds that
  // frame's own scene change alone.
  application.Events.Take();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.Scene, SceneId::GameOver);
  EXPECT_EQ(Play.NextScene, SceneId::None);
  const auto events = application.Events.Take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], "scene:3");
}

TEST_F(SceneMachineTest, FrameOnADisplayThatCannotDrawIsSkippedWhole) {
  form->dxdraw.Finalize();
  Play.NextScene = SceneId::GameOver;
  const int presents = Screen().Presents();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.NextScene, SceneId::GameOver) << "no scene change either";
  EXPECT_EQ(Screen().Presents(), presents);
}

// What watches a run (a trace, a recording, a replay's check) sees every
// tick of the frame timer after the frame, in the order it was given,
// whether the display could draw the frame or not.
TEST_F(SceneMachineTest, FrameWatchersFollowEveryTickInOrder) {
  std::vector<std::string> seen;
  form->AfterEachFrame([&] { seen.push_back("first after " + std::to_string(Screen().Presents())); });
  form->AfterEachFrame([&] { seen.push_back("second"); });
  const int presents = Screen().Presents();
  form->DXTimer.OnTimer(0);
  form->dxdraw.Finalize();
  form->DXTimer.OnTimer(0);
  // Both ticks give the same count: the first presents once, and the second, after Finalize,
  // presents nothing but still calls both watchers.
  const std::string drawn = "first after " + std::to_string(presents + 1);
  EXPECT_EQ(seen, (std::vector<std::string>{drawn, "second", drawn, "second"}));
}

TEST_F(SceneMachineTest, SceneTimeSurvivesTheTickCountWrap) {
  auto& clock = static_cast<VirtualClock&>(backend.Devices().clock);
  // 16 ticks before the 32-bit count wraps, so 40 more lead to 24. Unsigned subtraction still
  // gives 24 - 0xFFFFFFF0 = 40.
  clock.AdvanceTo(0xFFFFFFF0u);
  form->Services().StartScene(SceneId::None);  // a scene start resets the scene clock
  clock.Sleep(40);  // the tick count wraps to 24
  ASSERT_LT(Tick(), 100u);
  form->Services().UpdateSceneTime();
  EXPECT_EQ(form->Services().SceneClock(), 40u);
  form->Services().UpdateSceneTime();
  EXPECT_EQ(form->Services().SceneClock(), 40u) << "no time passed";
  clock.Sleep(10);
  form->Services().UpdateSceneTime();
  EXPECT_EQ(form->Services().SceneClock(), 50u) << "counted on from the last update";
}

}  // namespace
