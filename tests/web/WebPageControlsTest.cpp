// The page's pad and touch controls as the game reads them: the standard
// mapping's buttons at the places of SDL's game controller buttons, the
// d-pad folded into the axes, a steering thumb over the pad's stick.
#include "backends/web/PageControls.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Mask with bit k set. Inputs count k in the page's numbering and expected readings in SDL's, so
// one button can have two numbers: the page's Button(4) must come out as Button(9).
constexpr std::uint32_t Button(int k) { return 1u << k; }

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores, as GoogleTest requires.
struct ControlsCase {
  const char* name;
  PageControls controls;
  JoystickReading reading;
};

std::vector<ControlsCase> Cases() {
  // A pad with no thumb on the screen: the last two fields, the thumb's x and y, stay 0 and leave
  // the stick's values in force. A d-pad press does replace them: a stick at 100, 100 with buttons
  // 12 and 14 held reads -32768, -32768, while down and right give 32767, the ends of a signed
  // 16-bit range.
  auto pad = [](int x, int y, int z, std::uint32_t buttons) { return PageControls{true, x, y, z, buttons, 0, 0}; };
  return {
      {"NothingIsNoJoystick", {}, {false, 0, 0, 0, 0}},
      {"AnIdlePadIsConnected", pad(0, 0, 0, 0), {true, 0, 0, 0, 0}},
      {"SticksPassThrough", pad(-20000, 31000, 12000, 0), {true, -20000, 31000, 12000, 0}},
      {"BottomFaceButtonIsA", pad(0, 0, 0, Button(0)), {true, 0, 0, 0, Button(0)}},
      {"FaceButtonsKeepTheirPlaces", pad(0, 0, 0, Button(1) | Button(2) | Button(3)),
       {true, 0, 0, 0, Button(1) | Button(2) | Button(3)}},
      {"ShouldersAreSdlsShoulders", pad(0, 0, 0, Button(4) | Button(5)), {true, 0, 0, 0, Button(9) | Button(10)}},
      {"BackStartAndGuide", pad(0, 0, 0, Button(8) | Button(9) | Button(16)),
       {true, 0, 0, 0, Button(4) | Button(6) | Button(5)}},
      {"StickButtons", pad(0, 0, 0, Button(10) | Button(11)), {true, 0, 0, 0, Button(7) | Button(8)}},
      {"TriggersAreAxesInSdlAndHoldNoButton", pad(0, 0, 0, Button(6) | Button(7)), {true, 0, 0, 0, 0}},
      {"DpadUpLeftFoldsIntoTheAxes", pad(100, 100, 0, Button(12) | Button(14)), {true, -32768, -32768, 0, 0}},
      {"DpadDownRightFoldsIntoTheAxes", pad(0, 0, 0, Button(13) | Button(15)), {true, 32767, 32767, 0, 0}},
      {"AThumbSteersWithoutAPad", PageControls{false, 0, 0, 0, 0, 30000, -5000}, {true, 30000, -5000, 0, 0}},
      {"AThumbSteersOverThePadAndKeepsItsButtons", PageControls{true, -32768, 0, 7, Button(0), 20000, 0},
       {true, 20000, 0, 7, Button(0)}},
  };
}

class PageControlsTest : public ::testing::TestWithParam<ControlsCase> {};

// Runs once for each case, and EXPECT lets a failing case report every field that differs.
TEST_P(PageControlsTest, ReadAsTheDesktopReadsAGameController) {
  const ControlsCase& c = GetParam();
  const JoystickReading reading = JoystickOf(c.controls);
  EXPECT_EQ(reading.connected, c.reading.connected);
  EXPECT_EQ(reading.x, c.reading.x);
  EXPECT_EQ(reading.y, c.reading.y);
  EXPECT_EQ(reading.z, c.reading.z);
  EXPECT_EQ(reading.buttons, c.reading.buttons);
}

INSTANTIATE_TEST_SUITE_P(Controls, PageControlsTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
