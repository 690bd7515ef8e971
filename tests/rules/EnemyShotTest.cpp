/*
 * Pins down the boss's shot: its picture and starting fields, its flight to the left and its
 * removal. Each test creates one shot in an emptied engine and reads its fields directly, with
 * Frame() standing in for a game frame of 16 ms.
 */
#include "sprites/TEnemyTama.h"

#include "fixtures/GameFixture.h"

namespace {

class EnemyShotTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // The removal test counts the engine's sprites, so nothing else may be left in it.
    form->SpriteEngine.ClearSprites();
  }
  void Frame() {
    form->SpriteEngine.MovePass(16);
    // Sprites marked dead in the move pass leave the list here, so the order matters.
    form->SpriteEngine.DeadPass();
  }
};

TEST_F(EnemyShotTest, IsTheBounce2PictureWithNoLives) {
  auto* shot = form->SpriteEngine.Create<TEnemyTama>(form->Services());
  EXPECT_EQ(shot->Image(), &form->ImageList.Find("bounce2"));
  EXPECT_EQ(shot->Width, 19);
  EXPECT_EQ(shot->Height, 5);
  EXPECT_EQ(shot->AnimFrames, 1);
  EXPECT_TRUE(shot->AnimLoop);
  EXPECT_DOUBLE_EQ(shot->AnimStep, 0.015);
  EXPECT_EQ(shot->Z(), 0) << "the boss that fires it sets Z";
  EXPECT_EQ(shot->Shooter, nullptr);
  EXPECT_EQ(shot->Life, 0);
  EXPECT_EQ(shot->ClassName(), "TEnemyTama");
}

TEST_F(EnemyShotTest, Flies9Point6PixelsAFrameStraightLeft) {
  auto* shot = form->SpriteEngine.Create<TEnemyTama>(form->Services());
  shot->X = 300;
  shot->Y = 100;
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_NEAR(shot->X, 300 - 96, 1e-9);
  EXPECT_EQ(shot->Y, 100);
  EXPECT_EQ(shot->Frame(), 0) << "a one-frame picture wraps within frame 0";
}

// Gone once wholly off the left edge: at -19 it is still there, a move
// later it is not.
TEST_F(EnemyShotTest, IsRemovedOnceItHasLeftTheScreen) {
  auto* shot = form->SpriteEngine.Create<TEnemyTama>(form->Services());
  // Starts at -9.4, so that one move of 9.6 lands on -19, where the 19 pixel wide picture just
  // touches x 0.
  shot->X = -19 + 0.6 * 16;
  Frame();
  ASSERT_EQ(form->SpriteEngine.Sprites().size(), 1u);
  EXPECT_EQ(shot->X, -19);
  Frame();
  EXPECT_TRUE(form->SpriteEngine.Sprites().empty());
}

}  // namespace
