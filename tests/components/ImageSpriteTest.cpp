/*
 * Checks how an image sprite animates, draws and collides. The sprites are made by an engine,
 * whose move pass advances the animation position, whose draw pass copies the current frame to a
 * surface, and whose collision check counts the sprites hit. The pictures are built from rows of
 * letters, a dot being a transparent pixel, and a row is cut into frames of a given width. The
 * animation position picks the frame in drawing and in collisions alike.
 */
#include "components/TImageSprite.h"

#include <gtest/gtest.h>

#include "components/TSpriteEngine.h"
#include "fixtures/TestPictures.h"

namespace {

struct AnimCase {
  // Also used as the test's name, so it must be unique and hold nothing but letters, digits and
  // underscores.
  const char* name;
  bool loop;
  int frames;
  double step;
  int moves;  // passes of move count 16
  double position;
  // A looping animation keeps its step; one that runs once has it set to 0 when it reaches an end,
  // which stops it there.
  double stepAfter;
  int frame;
};

class AnimationTest : public ::testing::TestWithParam<AnimCase> {};

TEST_P(AnimationTest, StepsAsTheMovePassRuns) {
  const AnimCase& c = GetParam();
  TSpriteEngine engine;
  auto* s = engine.Create<TImageSprite>();
  s->AnimLoop = c.loop;
  s->AnimFrames = c.frames;
  s->AnimStep = c.step;
  // A pass adds the step times 16, here 0.24. After 16 passes the position is 3.84; the 17th gives
  // 4.08, which wraps to 0.08 in a loop of four frames or rests at 3.0 when run once.
  for (int i = 0; i < c.moves; ++i) engine.MovePass(16);
  // The position is a sum of rounded additions, so it is compared with a tolerance; the step is
  // either untouched or set to 0.
  EXPECT_NEAR(s->AnimPosition, c.position, 1e-9);
  EXPECT_DOUBLE_EQ(s->AnimStep, c.stepAfter);
  EXPECT_EQ(s->Frame(), c.frame);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationTest,
    ::testing::Values(AnimCase{"StartsOnFrame0", true, 4, 0.015, 0, 0.0, 0.015, 0},
                      AnimCase{"FifthFrameStillFrame0", true, 4, 0.015, 4, 0.96, 0.015, 0},
                      AnimCase{"SixthFrameIsFrame1", true, 4, 0.015, 5, 1.2, 0.015, 1},
                      AnimCase{"SixteenthStepOnLastFrame", true, 4, 0.015, 16, 3.84, 0.015, 3},
                      AnimCase{"SeventeenthStepWraps", true, 4, 0.015, 17, 0.08, 0.015, 0},
                      AnimCase{"BackwardsWrapsFromTheTop", true, 4, -0.015, 1, 3.76, -0.015, 3},
                      AnimCase{"LoopWithoutFramesStaysAt0", true, 0, 0.015, 3, 0.0, 0.015, 0},
                      AnimCase{"OnceRestsOnTheLastFrame", false, 4, 0.015, 17, 3.0, 0.0, 3},
                      AnimCase{"OnceBeforeTheEnd", false, 4, 0.015, 16, 3.84, 0.015, 3},
                      AnimCase{"OnceBackwardsRestsOnFrame0", false, 4, -0.015, 1, 0.0, 0.0, 0},
                      AnimCase{"OnceWithoutFramesRestsOn0", false, 0, 0.015, 1, 0.0, 0.0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Two frames of 2 by 2: frame 0 all 'A' but a transparent top-left pixel,
// frame 1 all 'B'.
class ImageSpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // 7 is none of the letters used in the picture, so a pixel still holding it was not drawn on.
    surface.Fill(7);
    engine.SetSurface(&surface);
  }
  TImageSprite* Make(double x, double y) {
    auto* s = engine.Create<TImageSprite>();
    s->SetImage(picture);
    s->X = x;
    s->Y = y;
    return s;
  }

  // The rows are four pixels wide and the frames two, which makes two frames. The picture and the
  // surface are declared before the engine and so outlive it, as the sprites keep the picture's
  // address.
  TPictureCollectionItem picture = PictureFromRows({".ABB", "AABB"}, 2);
  Surface8 surface{8, 4};
  TSpriteEngine engine;
};

TEST_F(ImageSpriteTest, SetImageTakesTheFrameSize) {
  // The whole picture is 4 wide, but the sprite takes the 2 of a single frame.
  TImageSprite* s = Make(0, 0);
  EXPECT_EQ(s->Width, 2);
  EXPECT_EQ(s->Height, 2);
  EXPECT_EQ(s->Image(), &picture);
}

TEST_F(ImageSpriteTest, DrawsTheCurrentFrameAtItsTruncatedCornerLeavingOutTheKey) {
  // Truncation goes toward zero, so -0.5 becomes 0 and not -1, and 1.9 becomes 1.
  Make(-0.5, 1.9);
  TImageSprite* second = Make(4.7, 0);
  // The frame number is truncated too: 1.9 is still frame 1.
  second->AnimPosition = 1.9;
  engine.DrawPass();
  // The first sprite's corner is (0, 1), the second's (4, 0) showing frame 1.
  const std::uint8_t expected[4][8] = {
      {7, 7, 7, 7, 'B', 'B', 7, 7},
      {7, 'A', 7, 7, 'B', 'B', 7, 7},
      {'A', 'A', 7, 7, 7, 7, 7, 7},
      {7, 7, 7, 7, 7, 7, 7, 7},
  };
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(surface.At(x, y), expected[y][x]) << x << "," << y;
}

TEST_F(ImageSpriteTest, FrameOutsideTheImageDrawsNothing) {
  TImageSprite* s = Make(0, 0);
  // The picture has frames 0 and 1, so these are the nearest whole positions outside it on both
  // sides. The surface is not refilled between them, since neither may change it.
  for (double position : {2.0, -1.0}) {
    s->AnimPosition = position;
    engine.DrawPass();
    EXPECT_EQ(surface.Pixels(), std::vector<std::uint8_t>(32, 7)) << position;
  }
}

// Pixel test: "corner" is opaque only in its top-left 2 by 2, "far" only in
// its bottom-right 2 by 2; "far" frame 1 is opaque everywhere. corner sits at
// (0, 0); far is placed at (dx, dy).
struct PixelCase {
  const char* name;
  int dx, dy;
  // One sprite asking for the pixel test is enough to have it done; with neither asking,
  // overlapping rectangles count as a hit.
  bool cornerChecks, farChecks;
  int farFrame;
  bool collide;
};

class PixelCollisionTest : public ::testing::TestWithParam<PixelCase> {};

TEST_P(PixelCollisionTest, NeedsAnOpaquePixelOfBothCurrentFrames) {
  const PixelCase& c = GetParam();
  const TPictureCollectionItem cornerImage = PictureFromRows({"AA..", "AA..", "....", "...."});
  // Frame 0 is opaque in columns 2 and 3 of rows 2 and 3, so at (-1, -1) it covers 1 to 2 both
  // ways and shares just pixel (1, 1) with the corner sprite.
  const TPictureCollectionItem farImage = PictureFromRows({"....CCCC", "....CCCC", "..BBCCCC", "..BBCCCC"}, 4);
  TSpriteEngine engine;
  auto* corner = engine.Create<TImageSprite>();
  corner->SetImage(cornerImage);
  corner->PixelCollision = c.cornerChecks;
  auto* far = engine.Create<TImageSprite>();
  far->SetImage(farImage);
  far->PixelCollision = c.farChecks;
  far->AnimPosition = c.farFrame;
  far->X = c.dx;
  far->Y = c.dy;
  // Asked from both sides, because the answer must not depend on which sprite starts the check.
  EXPECT_EQ(engine.CheckCollisions(corner), c.collide ? 1 : 0);
  EXPECT_EQ(engine.CheckCollisions(far), c.collide ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelCollisionTest,
    ::testing::Values(PixelCase{"RectanglesOnlyOverlap", 0, 0, true, false, 0, false},
                      PixelCase{"OtherSideChecks", 0, 0, false, true, 0, false},
                      PixelCase{"NeitherChecks", 0, 0, false, false, 0, true},
                      PixelCase{"OpaqueSquaresMeet", -2, -2, true, true, 0, true},
                      PixelCase{"OneSharedPixel", -1, -1, true, false, 0, true},
                      PixelCase{"OpaqueRowsAdjacent", -1, 0, true, false, 0, false},
                      PixelCase{"OpaqueColumnsAdjacent", 0, -1, true, false, 0, false},
                      PixelCase{"OtherFrameIsSolid", 0, 0, true, false, 1, true},
                      PixelCase{"OtherFrameSolidButApart", 2, 2, true, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ImageSpritePixelTest, PlainSpritesAlwaysPass) {
  // The image has no opaque pixel, so a pixel test could not give a hit; the hits below come from
  // the rectangles, as a plain sprite has no pixels to compare.
  const TPictureCollectionItem image = PictureFromRows({"..", ".."});
  TSpriteEngine engine;
  auto* s = engine.Create<TImageSprite>();
  s->SetImage(image);
  s->PixelCollision = true;
  TSprite* plain = engine.Create<TSprite>();
  plain->Width = plain->Height = 2;
  EXPECT_EQ(engine.CheckCollisions(s), 1);
  EXPECT_EQ(engine.CheckCollisions(plain), 1);
}

}  // namespace
