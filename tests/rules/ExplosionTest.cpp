/*
 * Covers the looping explosion sprite: its picture, its random start frame, its endless animation
 * and its place in the draw order. The start frame is drawn from the generator whose seed lives in
 * Play, so the tests fix that seed before creating anything. Moves of 16 ms then advance the
 * animation by 16 x 0.015 = 0.24 frames.
 */
#include "sprites/TBakuhatu.h"

#include <vector>

#include "core/Random.h"
#include "fixtures/GameFixture.h"

namespace {

class ExplosionTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    form->SpriteEngine.ClearSprites();
    // Set after the base set-up, so that draws made there cannot shift the sequence the tests
    // expect.
    Play.Seed = 0;
  }
};

TEST_F(ExplosionTest, LoopsTheExplosionPicture) {
  auto* boom = form->SpriteEngine.Create<TBakuhatu>(form->Services());
  EXPECT_EQ(boom->Image(), &form->ImageList.Find("Explosion"));
  EXPECT_EQ(boom->Width, 48);
  EXPECT_EQ(boom->Height, 32);
  EXPECT_EQ(boom->AnimFrames, 4);
  EXPECT_TRUE(boom->AnimLoop);
  EXPECT_DOUBLE_EQ(boom->AnimStep, 0.015);
  EXPECT_EQ(boom->ClassName(), "TBakuhatu");
}

// Random(4) from seed 0 gives 0, 0, 3, 0, 1, 2, 1, 0; each explosion takes
// one draw, and after its first move (0.24 frames on) still shows its frame.
TEST_F(ExplosionTest, StartFramesComeFromTheSharedGenerator) {
  const std::vector<double> expected = {0, 0, 3, 0, 1, 2, 1, 0};
  std::vector<TBakuhatu*> booms;
  // The order of creation is the order of the draws, so booms[2] gets the third number, 3.
  for (std::size_t i = 0; i < expected.size(); ++i) booms.push_back(form->SpriteEngine.Create<TBakuhatu>(form->Services()));
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(booms[i]->AnimPosition, expected[i]) << i;
  form->SpriteEngine.MovePass(16);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Frame() is the whole part of the position: 3.24 still shows frame 3.
    EXPECT_EQ(booms[i]->Frame(), int(expected[i])) << i;
    EXPECT_NEAR(booms[i]->AnimPosition, expected[i] + 0.24, 1e-12) << i;
  }
}

TEST_F(ExplosionTest, LoopsForeverAndNeverDiesByItself) {
  auto* boom = form->SpriteEngine.Create<TBakuhatu>(form->Services());
  // With seed 0 the first draw is 0, so the animation starts at position 0 and should come back to
  // it.
  for (int i = 0; i < 100; ++i) form->SpriteEngine.MovePass(16);
  form->SpriteEngine.DeadPass();
  ASSERT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  EXPECT_FALSE(boom->IsDead());
  EXPECT_NEAR(boom->AnimPosition, 0.0, 1e-9) << "100 x 0.24 = 24 frames, six full turns";
}

TEST_F(ExplosionTest, LaterExplosionsOfEqualZLieBeneath) {
  auto* first = form->SpriteEngine.Create<TBakuhatu>(form->Services());
  first->SetZ(10);
  auto* second = form->SpriteEngine.Create<TBakuhatu>(form->Services());
  second->SetZ(10);
  const auto& order = form->SpriteEngine.DrawOrder();
  ASSERT_EQ(order.size(), 2u);
  // The front of the draw order is painted first and so lies underneath.
  EXPECT_EQ(order[0], second);
  EXPECT_EQ(order[1], first);
}

}  // namespace
