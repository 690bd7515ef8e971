/*
 * Checks how scenes are set up and how a level frame runs. The first part starts a scene over
 * deliberately odd values in Play and compares the state, the logged events and the sprite list
 * with a table. The second part enters a level at a chosen frame and spawn row, then steps the
 * form's timer or calls LevelFrameRoutine itself to watch spawning, counting and the fill. Both
 * parts rely on Sprites() keeping the order of creation.
 */
#include "scenes/LevelScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/GameFixture.h"
#include "sprites/TPlayerSprite.h"
#include "sprites/TScrollBackground.h"

namespace {

// One expected background sprite. The speeds are compared only for a TScrollBackground, so the
// zeros of kSun go unused.
struct Layer {
  const char* className;
  const char* image;
  int z;
  double x, y, speedX, speedY;
  bool tiled;
};
const Layer kSun{"TBackgroundSprite", "sun", -10, 475, 0, 0, 0, false};
const Layer kBand{"TScrollBackground", "bck", -6, 0, 0, 1.1, 0, true};
const Layer kStreet{"TScrollBackground", "cadde", -5, 0, 0, 1.1, 0, true};
Layer Light(double x) { return {"TScrollBackground", "trf", 5, x, 325, 3.0, 0, false}; }
// Z is a parameter because the last tree of a level lies at 6, the others at 5.
Layer Tree(double x, int z) { return {"TScrollBackground", "tree", z, x, 125, 5.0, 0, false}; }

struct SceneLayout {
  std::uint8_t scene;
  std::int16_t level;  // 0: a scene that is not a level
  std::vector<std::string> events;
  std::vector<Layer> layers;
};

class SceneSetUpTest : public GameFixture, public ::testing::WithParamInterface<SceneLayout> {};

// What a scene's set-up leaves: the level state, the sounds, then the ship
// (in a level) and the layers with their pictures and settings, in order.
TEST_P(SceneSetUpTest, LeavesTheLevelStateAndLaysTheShipAndTheLayersInOrder) {
  const SceneLayout& s = GetParam();
  // None of these is a value the set-up would write, so a field that was reset can be told from
  // one left alone.
  Play.Level = 7;
  Play.Lives = 1;
  Play.Weapon = 2;
  Play.GodMode = true;
  Play.Score = 5000;
  Play.SpawnIndex = 12;
  Play.LevelFrame = 345;
  application.Events.Take();
  form->Services().StartScene(SceneId(s.scene));

  EXPECT_EQ(application.Events.Take(), s.events);
  EXPECT_EQ(Play.Level, s.level ? s.level : 7);
  // Only level 1 starts a new score; the later levels carry the 5000 on.
  EXPECT_EQ(Play.Score, s.level == 1 ? 0 : 5000);
  EXPECT_EQ(Play.SpawnIndex, s.level ? 0 : 12);
  EXPECT_EQ(Play.LevelFrame, s.level ? 0 : 345);
  EXPECT_EQ(std::make_tuple(Play.Lives, Play.Weapon, Play.GodMode), std::make_tuple(std::int16_t(1), std::int16_t(2), true));

  // A copy of the list, so taking the ship off the front below leaves the engine's own list as it
  // is.
  std::vector<TSprite*> sprites = form->SpriteEngine.Sprites();
  if (s.level) {
    ASSERT_FALSE(sprites.empty());
    EXPECT_EQ(sprites.front()->ClassName(), "TPlayerSprite");
    sprites.erase(sprites.begin());
  }
  ASSERT_EQ(sprites.size(), s.layers.size());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const Layer& want = s.layers[i];
    SCOPED_TRACE("layer " + std::to_string(i) + " " + want.image);
    // The drifting layers pass this cast too, since TScrollBackground derives from
    // TBackgroundSprite; the class name above tells the two apart.
    auto* layer = dynamic_cast<TBackgroundSprite*>(sprites[i]);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->ClassName(), want.className);
    EXPECT_EQ(layer->Image(), &form->ImageList.Find(want.image));
    EXPECT_EQ(std::make_pair(layer->MapWidth(), layer->MapHeight()), std::make_pair(1, 1));
    EXPECT_EQ(layer->Z(), want.z);
    EXPECT_EQ(layer->X, want.x);
    EXPECT_EQ(layer->Y, want.y);
    EXPECT_EQ(layer->Tiled, want.tiled);
    EXPECT_FALSE(layer->CanCollide);
    if (auto* drifting = dynamic_cast<TScrollBackground*>(layer)) {
      EXPECT_EQ(drifting->ScrollSpeedX, want.speedX);
      EXPECT_EQ(drifting->ScrollSpeedY, want.speedY);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneSetUpTest,
    ::testing::Values(
        SceneLayout{2, 1, {"scene:2"},
              {kSun, kBand, kStreet, Light(655), Light(1100), Tree(2000, 5), Tree(3000, 5), Tree(1000, 6)}},
        SceneLayout{5, 2, {"scene:5", "stop:bossdead", "sound:music"},
              {kSun, kBand, kStreet, Light(655), Light(2400), Light(1500), Tree(2500, 5), Tree(1200, 5),
               Tree(6000, 5), Tree(5000, 5), Tree(3000, 5), Tree(2000, 5), Tree(1000, 6)}},
        SceneLayout{7, 3, {"scene:7", "stop:bossdead", "sound:music"}, {kSun, kStreet}},
        SceneLayout{9, 4, {"scene:9", "stop:bossdead", "sound:music"}, {kSun}},
        SceneLayout{6, 0, {"scene:6"}, {{"TScrollBackground", "butted", -5, 100, 110, 0, 0, false}}},
        SceneLayout{10, 0, {"scene:10"}, {{"TScrollBackground", "scape", -5, 0, 0, 2.0, -2.0, true}}}),
    [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });

class LevelFrameTest : public GameFixture {
 protected:
  // A level from a given LevelFrame and spawn row on.
  void Enter(std::uint8_t scene, std::int32_t levelFrame, std::int32_t spawnIndex) {
    form->Services().StartScene(SceneId(scene));
    Play.LevelFrame = levelFrame;
    Play.SpawnIndex = spawnIndex;
    application.Events.Take();
  }
  // The sprites added since the list held count entries. This works while new sprites go to the
  // end and none before them has been removed in between.
  std::vector<TSprite*> SpritesAfter(std::size_t count) {
    const auto& all = form->SpriteEngine.Sprites();
    return {all.begin() + std::ptrdiff_t(count), all.end()};
  }
};

TEST_F(LevelFrameTest, RowsDueTogetherComeInTableOrderAtTheRightEdge) {
  // The first timer call handles frame 99 and counts on to 100; the second finds the rows of frame
  // 100 due, spawns them and counts on to 101. Spawning thus tests the frame number before it is
  // raised.
  Enter(2, 99, 0);
  const std::size_t before = form->SpriteEngine.Sprites().size();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.SpawnIndex, 0) << "frame 100 is not yet reached";
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.SpawnIndex, 2);
  EXPECT_EQ(Play.LevelFrame, 101);
  const auto spawned = SpritesAfter(before);
  ASSERT_EQ(spawned.size(), 2u);
  for (auto [sprite, y] : {std::pair{spawned[0], 240.0}, std::pair{spawned[1], 120.0}}) {
    EXPECT_EQ(sprite->ClassName(), "TEnemyUFO");
    EXPECT_EQ(sprite->X, 640.0) << "drawn where it was made; it moves from the next frame";
    EXPECT_EQ(sprite->Y, y);
  }
}

TEST_F(LevelFrameTest, ARowWaitsBehindTheRowBeforeIt) {
  // Rows are taken strictly in table order, so row 69 is held back by row 68 although its own
  // frame, 960, is long past.
  Enter(5, 1039, 68);
  const std::size_t before = form->SpriteEngine.Sprites().size();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.SpawnIndex, 68);
  form->DXTimerTimer(0);  // LevelFrame 1040: row 68 and, behind it, row 69 of frame 960
  EXPECT_EQ(Play.SpawnIndex, 70);
  const auto spawned = SpritesAfter(before);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_EQ(spawned[0]->Y, 240.0);
  EXPECT_EQ(spawned[1]->Y, 120.0);
  // These nine calls handle frames 1041 to 1049; the tenth handles 1050 and releases row 70.
  for (int i = 0; i < 9; ++i) form->DXTimerTimer(0);
  EXPECT_EQ(Play.SpawnIndex, 70) << "row 70 waits for frame 1050";
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.SpawnIndex, 71);
}

TEST_F(LevelFrameTest, AnExhaustedTableSpawnsNothingMore) {
  // Index 21 is one past the last row of level 4, so the spawner must stop by the table's length
  // and still let the frame count on.
  Enter(9, 5000, 21);
  const std::size_t before = form->SpriteEngine.Sprites().size();
  form->DXTimerTimer(0);
  EXPECT_EQ(Play.SpawnIndex, 21);
  EXPECT_EQ(form->SpriteEngine.Sprites().size(), before);
  EXPECT_EQ(Play.LevelFrame, 5001);
}

// Level 4 lays only the sun, so the fill shows: palette entry 152, the low
// byte of the raw fill value.
TEST_F(LevelFrameTest, TheFillIsPaletteEntryOneFiftyTwo) {
  Enter(9, 0, 0);
  form->DXTimerTimer(0);
  const Surface8& frame = form->dxdraw.Surface();
  // Both points lie clear of the ship, which starts at x 20 and y 175.
  EXPECT_EQ(frame.At(10, 300), 152);
  EXPECT_EQ(frame.At(639, 470), 152);
}

TEST_F(LevelFrameTest, AFrameThatAsksForAnotherSceneShowsOnlyTheFillYetSpawnsAndCounts) {
  Enter(2, 100, 0);
  Play.NextScene = SceneId::GameOver;  // as a sprite would during the move pass
  // The table is counted from 0, so Levels[0] is level 1, the one scene 2 starts.
  LevelFrameRoutine(form->Services(), Levels[0]);
  // A reference to the surface's pixels, so the check after the second call sees the newly drawn
  // frame.
  const auto& pixels = form->dxdraw.Surface().Pixels();
  EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 152; }));
  EXPECT_EQ(Play.SpawnIndex, 2);
  EXPECT_EQ(Play.LevelFrame, 101);

  // While a next scene is set the sprites are not drawn, so it has to be cleared for the second
  // frame.
  Play.NextScene = SceneId::None;
  LevelFrameRoutine(form->Services(), Levels[0]);
  EXPECT_FALSE(std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t p) { return p == 152; }))
      << "the street, the sun and the ship";
}

}  // namespace
