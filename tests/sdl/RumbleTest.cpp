// The machine gun's force feedback on a pad without a haptic device: the
// level starts and stops the effect as the fire button changes, and the
// rumble fallback hands the pad's motors the effect's strength and length.
#include <SDL.h>

#include "sdl/SdlGameFixture.h"
#include "sdl/VirtualPad.h"

namespace {

// "Machine gun" holds a periodic 4000 and a constant 8000, both at full
// power for 1000 ms: the light motor buzzes at twice 4000 / 10000 of
// 32767, the heavy one at twice 8000 / 10000.
constexpr VirtualPad::Motors kMachineGun{52426, 26212};
constexpr VirtualPad::Motors kStill{0, 0};
constexpr Uint32 kEffectMilliseconds = 1000;

class RumbleTest : public SdlGameFixture {
 protected:
  void SetUp() override {
    SdlGameFixture::SetUp();
    pad = std::make_unique<VirtualPad>();
    EnterScene(SceneId::Level1);
    Frame();
  }
  void TearDown() override {
    pad.reset();
    SdlGameFixture::TearDown();
  }

  std::unique_ptr<VirtualPad> pad;
};

TEST_F(RumbleTest, FireButtonStartsAndStopsTheMachineGun) {
  EXPECT_EQ(pad->LastRumble(), kStill) << "nothing before the button";
  pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  EXPECT_EQ(pad->LastRumble(), kMachineGun);
  const std::size_t started = pad->rumbles.size();
  for (int i = 0; i < 5; ++i) Frame();
  for (std::size_t i = started; i < pad->rumbles.size(); ++i)
    EXPECT_NE(pad->rumbles[i], kStill) << "a held button keeps the motors going";

  pad->Button(SDL_CONTROLLER_BUTTON_A, false);
  Frame();
  EXPECT_EQ(pad->LastRumble(), kStill);
}

TEST_F(RumbleTest, OtherButtonsLeaveTheMotorsAlone) {
  pad->Button(SDL_CONTROLLER_BUTTON_B, true);
  pad->Stick(32767, 0);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(pad->rumbles.empty());
}

// SDL stops a rumble when its length has passed, at its next look at the
// joysticks: with the button still held and no frame run, SDL itself tells
// the motors to fall still, the effect's second after it started them by
// its own clock, not before.
TEST_F(RumbleTest, RumbleLastsTheEffectsLength) {
  pad->Button(SDL_CONTROLLER_BUTTON_A, true);
  Frame();
  ASSERT_EQ(pad->LastRumble(), kMachineGun);
  const Uint32 started = pad->lastRumbleTick;
  // Only a generous bound against a hang: the wait ends when SDL acts.
  const Uint32 giveUp = started + 20 * kEffectMilliseconds;
  while (pad->LastRumble() != kStill && !SDL_TICKS_PASSED(SDL_GetTicks(), giveUp)) {
    SDL_Delay(1);
    Pump();
  }
  ASSERT_EQ(pad->LastRumble(), kStill) << "SDL never stopped the motors";
  EXPECT_GE(pad->lastRumbleTick - started, kEffectMilliseconds);
}

}  // namespace
