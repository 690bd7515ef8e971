/*
 * Checks how held keys and pad buttons become bits in an input state word, how axis readings are
 * scaled, and how force effects reach the device. Scripted devices stand in for the hardware: a
 * test changes what is held, calls Update, and reads States. A change in the devices shows only
 * after Update, and a state's bit is set when its press begins, not for as long as it is held.
 */
#include <gtest/gtest.h>

#include "backends/headless/ScriptedDevices.h"
#include "components/TDXInput.h"
#include "platform/VirtualKeys.h"

namespace {

class InputTest : public ::testing::Test {
 protected:
  InputTest() {
    // The index is the state's number and the entries are the keys that hold it; 0 fills a slot
    // without a key.
    input.KeyAssigns[0] = {'K', VK_UP, 104};
    input.KeyAssigns[4] = {'Z', VK_SPACE, 0};
  }
  // The devices come before the input object because it is built on them and reads them at each
  // Update.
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
  input.States &= ~InputBit(4);
  input.Update();
  input.Update();
  EXPECT_EQ(input.States & InputBit(4), 0u) << "held, not pressed again";
  keys.Release(VK_SPACE);
  // This Update lets the release be noticed; the press that follows then counts as a new one.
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
  // The result is raw * range / 32768, cut toward zero: 16448 * 1000 / 32768 is 501.95, so 501.
  // With a dead zone of 50, a raw 16384 still gives 0, and past the zone the value starts at 501
  // rather than climbing from 0.
  EXPECT_EQ(TDXInput::ScaleAxis(c.raw, c.range, c.deadZone), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Cases, AxisTest,
                         ::testing::Values(AxisCase{0, 1000, 50, 0}, AxisCase{16384, 1000, 50, 0},
                                           AxisCase{16448, 1000, 50, 501}, AxisCase{-32768, 1000, 50, -1000},
                                           AxisCase{32767, 1000, 0, 999}, AxisCase{-200, 1000, 0, -6}));

}  // namespace

namespace {

// A pad whose buttons the test holds.
class PadInput : public ScriptedInput {
 public:
  // Just the buttons vary, so a state that appears in the test comes from a button.
  JoystickReading Joystick() override { return {true, 0, 0, 0, buttons}; }
  std::uint32_t buttons = 0;
};

TEST(PadFireButtonTest, TheChosenButtonAndTheFirstTradeStates) {
  struct Case {
    int fireButton;
    std::uint32_t held;
    TInputStates states;
  };
  // Button n normally holds state 4 + n. Choosing button 2 to fire swaps it with button 0, so they
  // give states 4 and 6, and button 1 stays at 5.
  const Case cases[] = {
      {0, 1u << 0, InputBit(4)},  // today: the first button fires
      {0, 1u << 2, InputBit(6)},
      {2, 1u << 2, InputBit(4)},  // the third button fires
      {2, 1u << 0, InputBit(6)},  // and the first holds its state
      {2, 1u << 1, InputBit(5)},  // the others keep theirs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "fire button " << c.fireButton << ", held " << c.held);
    PadInput pad;
    RecordingFeedback feedback;
    TDXInput input{pad, feedback};
    input.Joystick.BindInputStates = true;
    // Mouse states are kept out, so the exact comparison below sees the pad alone.
    input.MouseBindInputStates = false;
    input.FireButton = c.fireButton;
    pad.buttons = c.held;
    input.Update();
    EXPECT_EQ(input.States, c.states);
  }
}

TEST(ForceFeedbackSwitchTest, OffNoEffectReachesTheDeviceAndTheLogSaysSo) {
  ScriptedInput keys;
  RecordingFeedback feedback;
  EventLog events;
  events.Enable();
  feedback.Attach(events);
  TDXInput input{keys, feedback};
  // The device logs the effects that reach it; the input object needs the log as well, to note an
  // effect it holds back.
  input.Events = &events;
  ForceFeedbackEffect root;
  root.Name = "Machine gun";
  auto child = std::make_unique<ForceFeedbackEffect>();
  child->Name = "vibrate";
  root.Children.push_back(std::move(child));

  input.StartEffect(root);
  input.StopEffect(root);
  EXPECT_EQ(events.Take(), (std::vector<std::string>{"effect-start:Machine gun", "effect-start:vibrate",
                                                     "effect-stop:Machine gun", "effect-stop:vibrate"}));
  // With feedback off, the start and the stop together leave one line, for the root effect and not
  // its child.
  input.Joystick.ForceFeedback = false;
  input.StartEffect(root);
  input.StopEffect(root);
  EXPECT_EQ(events.Take(), std::vector<std::string>{"effect-off:Machine gun"});
}

}  // namespace
