// A gamepad on the real SDL backend, as the game reads it: SDL's virtual
// pads on the dummy video driver, so these run on any machine.
#include <SDL.h>

#include <vector>

#include "sdl/SdlGameFixture.h"
#include "sdl/VirtualPad.h"
#include "sprites/TPlayerSprite.h"

namespace {

constexpr TInputStates kDirections = 0xF;
constexpr Sint16 kFull = 32767;
// Dead zone 50 of range 1000: the scaled stick counts from 501 on, from
// 16417 of SDL's 32767.
constexpr Sint16 kDeadZoneEdge = 16384, kPastDeadZone = 16417;

class GamepadTest : public SdlGameFixture {
 protected:
  // What the input states hold after the pad's state reaches the game.
  TInputStates Read() {
    Pump();
    form->Services().UpdateInput();
    return form->DXInput.States;
  }
};

struct StickCase {
  const char* name;
  Sint16 x, y;
  TInputStates bits;
};

class GamepadStickTest : public GamepadTest, public ::testing::WithParamInterface<StickCase> {};

TEST_P(GamepadStickTest, SetsTheDirectionBitsOnlyBeyondTheDeadZone) {
  const StickCase& c = GetParam();
  VirtualPad pad;
  pad.Stick(c.x, c.y);
  EXPECT_EQ(Read() & kDirections, c.bits);
  pad.Stick(0, 0);
  EXPECT_EQ(Read() & kDirections, 0u) << "back in the middle";
}

INSTANTIATE_TEST_SUITE_P(
    Stick, GamepadStickTest,
    ::testing::Values(StickCase{"Centre", 0, 0, 0}, StickCase{"RightInsideDeadZone", kDeadZoneEdge, 0, 0},
                      StickCase{"UpInsideDeadZone", 0, -kDeadZoneEdge, 0},
                      StickCase{"RightPastDeadZone", kPastDeadZone, 0, InputBit(3)},
                      StickCase{"LeftPastDeadZone", -kPastDeadZone, 0, InputBit(2)},
                      StickCase{"UpPastDeadZone", 0, -kPastDeadZone, InputBit(0)},
                      StickCase{"DownPastDeadZone", 0, kPastDeadZone, InputBit(1)},
                      StickCase{"UpLeftCorner", -kFull, -kFull, InputBit(0) | InputBit(2)},
                      StickCase{"DownRightButSideInsideDeadZone", kDeadZoneEdge, kFull, InputBit(1)}),
    [](const auto& info) { return info.param.name; });

// Every button but the d-pad's, which steers: button k holds input state
// 4 + k, and only while it is down.
TEST_F(GamepadTest, ButtonKHoldsInputStateFourPlusK) {
  VirtualPad pad;
  for (int button = 0; button < VirtualPad::kButtons; ++button) {
    if (button >= SDL_CONTROLLER_BUTTON_DPAD_UP && button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) continue;
    pad.Button(button, true);
    EXPECT_EQ(Read(), InputBit(4 + button)) << "button " << button;
    pad.Button(button, false);
    EXPECT_EQ(Read(), 0u) << "button " << button << " let go";
  }
}

TEST_F(GamepadTest, DPadSteersLikeTheStick) {
  VirtualPad pad;
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
  EXPECT_EQ(Read(), InputBit(2) | InputBit(1));
}

// A pad pulled out in the middle of a level while its fire button and stick
// are held: the game goes on, the pad's bits clear, and a pad plugged in
// next steers the ship.
TEST_F(GamepadTest, PlugAndPullMidLevel) {
  EnterScene(SceneId::Level1);
  auto first = std::make_unique<VirtualPad>();
  first->Button(SDL_CONTROLLER_BUTTON_A, true);
  first->Stick(kFull, 0);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(form->DXInput.States & (kDirections | InputBit(4)), InputBit(3) | InputBit(4));

  first.reset();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(form->DXInput.States, 0u) << "a pulled pad holds nothing";
  EXPECT_EQ(Play.Scene, SceneId::Level1);

  VirtualPad second;
  second.Stick(0, kFull);
  Frame();
  const TPlayerSprite* ship = nullptr;
  for (TSprite* sprite : form->SpriteEngine.Sprites())
    if (auto* player = dynamic_cast<TPlayerSprite*>(sprite)) ship = player;
  ASSERT_NE(ship, nullptr);
  const double y = ship->Y;
  Frame();
  EXPECT_EQ(form->DXInput.States & kDirections, InputBit(1));
  EXPECT_EQ(ship->Y, y + 4) << "the new pad steers the ship down";
}

}  // namespace
