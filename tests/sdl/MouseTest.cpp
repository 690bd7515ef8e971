// The mouse on the real SDL backend, with events as SDL delivers them over
// the game window. Its motion counts since the previous reading, and a level
// frame reads the input twice (the frame step, then the level routine), so
// the ship sees almost none of it; its buttons fire as the pad's do.
#include <SDL.h>

#include "sdl/SdlGameFixture.h"
#include "sprites/TPlayerSprite.h"
#include "sprites/TTamaSprite.h"

namespace {

// Over the middle of the picture, well below the menu bar.
constexpr int kX = 320, kY = 300;

class MouseTest : public SdlGameFixture {
 protected:
  Uint32 Window() { return backend->GameWindow().Id(); }

  void Move(int dx, int dy) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = Window();
    event.motion.x = kX + dx;
    event.motion.y = kY + dy;
    event.motion.xrel = dx;
    event.motion.yrel = dy;
    SDL_PushEvent(&event);
  }
  void Button(Uint8 button, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = Window();
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = kX;
    event.button.y = kY;
    SDL_PushEvent(&event);
  }
  TInputStates Read() {
    Pump();
    form->Services().UpdateInput();
    return form->DXInput.States;
  }
  TPlayerSprite* Ship() {
    for (TSprite* sprite : form->SpriteEngine.Sprites())
      if (auto* ship = dynamic_cast<TPlayerSprite*>(sprite)) return ship;
    return nullptr;
  }
  int Shots() {
    int shots = 0;
    for (TSprite* sprite : form->SpriteEngine.Sprites()) shots += dynamic_cast<TTamaSprite*>(sprite) != nullptr;
    return shots;
  }
};

struct MotionCase {
  const char* name;
  int dx, dy;
  TInputStates bits;
};

class MouseMotionTest : public MouseTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(MouseMotionTest, CountsOnlySinceThePreviousReading) {
  const MotionCase& c = GetParam();
  Move(c.dx, c.dy);
  EXPECT_EQ(Read() & 0xF, c.bits);
  EXPECT_EQ(Read() & 0xF, 0u) << "the next reading finds no new motion";
}

INSTANTIATE_TEST_SUITE_P(Motion, MouseMotionTest,
                         ::testing::Values(MotionCase{"Right", 3, 0, InputBit(3)}, MotionCase{"Left", -1, 0, InputBit(2)},
                                           MotionCase{"Up", 0, -5, InputBit(0)}, MotionCase{"Down", 0, 2, InputBit(1)},
                                           MotionCase{"DownLeft", -4, 4, InputBit(1) | InputBit(2)}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MouseTest, MotionSpreadOverEventsAddsUp) {
  Move(5, 0);
  Move(-2, 0);
  EXPECT_EQ(Read() & 0xF, InputBit(3));
}

struct ButtonCase {
  const char* name;
  Uint8 button;
  int state;
};

class MouseButtonTest : public MouseTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(MouseButtonTest, HoldsItsInputStateUntilLetGo) {
  const ButtonCase& c = GetParam();
  Button(c.button, true);
  EXPECT_EQ(Read(), InputBit(c.state));
  EXPECT_EQ(Read(), InputBit(c.state)) << "held across readings";
  Button(c.button, false);
  EXPECT_EQ(Read(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MouseButtonTest,
                         ::testing::Values(ButtonCase{"Left", SDL_BUTTON_LEFT, 4}, ButtonCase{"Right", SDL_BUTTON_RIGHT, 5},
                                           ButtonCase{"Middle", SDL_BUTTON_MIDDLE, 6}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MouseTest, LosingTheFocusLetsTheButtonsGo) {
  Button(SDL_BUTTON_LEFT, true);
  ASSERT_EQ(Read(), InputBit(4));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  lost.window.windowID = Window();
  SDL_PushEvent(&lost);
  EXPECT_EQ(Read(), 0u);
}

// What a player gets in a level: the left button fires, the motion hardly
// steers, since the level routine's own reading finds it already taken.
TEST_F(MouseTest, InALevelTheButtonFiresAndTheMotionHardlySteers) {
  EnterScene(SceneId::Level1);
  Frame();
  TPlayerSprite* ship = Ship();
  ASSERT_NE(ship, nullptr);
  const double x = ship->X, y = ship->Y;
  for (int frame = 0; frame < 10; ++frame) {
    Move(40, 30);
    Frame();
  }
  EXPECT_EQ(ship->X, x);
  EXPECT_EQ(ship->Y, y);

  Button(SDL_BUTTON_LEFT, true);
  Frame();
  EXPECT_EQ(Shots(), 1) << "the ship has waited long enough to fire at once";
  Button(SDL_BUTTON_LEFT, false);
  for (int frame = 0; frame < 50; ++frame) Frame();
  EXPECT_EQ(Shots(), 0) << "the shot has left the screen, and no other followed";
}

}  // namespace
