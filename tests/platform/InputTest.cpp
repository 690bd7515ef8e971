/*
 * Presses and releases scripted keys, lets the input object poll them, and checks the state bits
 * it leaves for the game. A key change shows in States only after the next Update. The axis tests
 * need no device, since the scaling is a static function.
 */
#include <gtest/gtest.h>

#include "platform/TDXInput.h"
#include "platform/VirtualKeys.h"
#include "platform/headless/ScriptedDevices.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    input.KeyAssigns[0] = {'K', VK_UP, 104};
    input.KeyAssigns[4] = {'Z', VK_SPACE, 0};
  }
  // Members are built in the order declared, so the two devices must stay above the input object
  // that is constructed from them.
  ScriptedInput keys;
  RecordingFeedback feedback;
  TDXInput input{keys, feedback};
};

TEST_F(InputTest, PressSetsAndReleaseClearsTheBit) {
  keys.Press('Z');
  input.Update();
  EXPECT_EQ(input.States, InputBit(4));
  keys.Release('Z');
  input.Update();
  EXPECT_EQ(input.States, 0u);
}

TEST_F(InputTest, BitClearedByTheGameStaysClearWhileHeld) {
  keys.Press(VK_SPACE);
  input.Update();
  // The game uses up a press by clearing its bit; later updates must not set it again from a key
  // that is merely still down.
  input.States &= ~InputBit(4);
  input.Update();
  input.Update();
  EXPECT_EQ(input.States & InputBit(4), 0u) << "held, not pressed again";
  keys.Release(VK_SPACE);
  input.Update();
  keys.Press(VK_SPACE);
  input.Update();
  EXPECT_NE(input.States & InputBit(4), 0u) << "a new press sets it again";
}

TEST_F(InputTest, TwoKeysOfOneStateHoldItOnce) {
  keys.Press(VK_UP);
  keys.Press('K');
  input.Update();
  EXPECT_EQ(input.States, InputBit(0));
  keys.Release(VK_UP);
  input.Update();
  EXPECT_EQ(input.States, InputBit(0)) << "K still holds the state";
  keys.Release('K');
  input.Update();
  EXPECT_EQ(input.States, 0u);
}

TEST_F(InputTest, UnboundKeysHoldNothing) {
  keys.Press('Q');
  input.Update();
  EXPECT_EQ(input.States, 0u);
}

struct AxisCase {
  int raw, range, deadZone, expected;
};
class AxisTest : public ::testing::TestWithParam<AxisCase> {};
TEST_P(AxisTest, ScalesToTheRangeWithADeadZone) {
  const AxisCase& c = GetParam();
  EXPECT_EQ(TDXInput::ScaleAxis(c.raw, c.range, c.deadZone), c.expected);
}
// With a dead zone of 50, a raw 16384 (half of full scale) gives 0, while 16448 gives 16448 * 1000
// / 32768 = 501.95, cut to 501. Negative results are cut toward zero too: -200 gives -6.1, so -6.
INSTANTIATE_TEST_SUITE_P(Cases, AxisTest,
                         ::testing::Values(AxisCase{0, 1000, 50, 0}, AxisCase{16384, 1000, 50, 0},
                                           AxisCase{16448, 1000, 50, 501}, AxisCase{-32768, 1000, 50, -1000},
                                           AxisCase{32767, 1000, 0, 999}, AxisCase{-200, 1000, 0, -6}));

}  // namespace
