/*
 * Checks the talk shown during a level against both dialogue sets. A table of level frames, mostly
 * the two sides of a window's edge, drives DialogueLineAt, which must return the address of an
 * entry in the set it was given, or null. Two further tests compare the sets' positions and texts
 * and measure the drawn width on the form's canvas.
 */
#include "scenes/Dialogue.h"

#include <string>

#include "components/Colors.h"
#include "fixtures/GameFixture.h"

namespace {

struct Moment {
  std::int32_t levelFrame;
  int line;  // 1 to 4; 0 for none
  std::uint32_t color;
};

class DialogueWindowTest : public ::testing::TestWithParam<Moment> {};

TEST_P(DialogueWindowTest, OneLineAtATimeInItsSpeakersColour) {
  const Moment& m = GetParam();
  for (const DialogueSet* set : {&DialogueA, &DialogueB}) {
    const ShownLine shown = DialogueLineAt(*set, m.levelFrame);
    if (m.line == 0) {
      EXPECT_EQ(shown.line, nullptr) << m.levelFrame;
      continue;
    }
    EXPECT_EQ(shown.line, &(*set)[std::size_t(m.line - 1)]) << m.levelFrame;
    EXPECT_EQ(shown.color, m.color) << m.levelFrame;
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, DialogueWindowTest,
                         ::testing::Values(Moment{-1, 0, 0}, Moment{49, 0, 0}, Moment{50, 1, clBlue},
                                           Moment{200, 1, clBlue}, Moment{201, 0, 0}, Moment{1199, 0, 0},
                                           Moment{1200, 2, clBlue}, Moment{1300, 2, clBlue}, Moment{1301, 3, clRed},
                                           Moment{1400, 3, clRed}, Moment{1401, 4, clBlue}, Moment{1550, 4, clBlue},
                                           Moment{1551, 0, 0}, Moment{100000, 0, 0}),
                         [](const auto& info) {
                           // A parameter name may not hold a minus sign, so -1 becomes Minus1.
                           const std::int32_t f = info.param.levelFrame;
                           return f < 0 ? "Minus" + std::to_string(-f) : "LevelFrame" + std::to_string(f);
                         });

TEST(DialogueSets, StartWhereTheirLevelsWantThemAndShareOnlyTheSecondLine) {
  const int xA[] = {210, 100, 100, 100}, xB[] = {250, 150, 100, 90};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(DialogueA[i].X, xA[i]) << i;
    EXPECT_EQ(DialogueB[i].X, xB[i]) << i;
    // The std::string on one side makes this compare characters, not pointers.
    EXPECT_EQ(std::string(DialogueA[i].Text) == DialogueB[i].Text, i == 1) << "line " << i + 1;
  }
}

class DialogueWidthTest : public GameFixture {};

// Measured as the game draws them: Liberation Sans (the "arial" the status
// display leaves set), 10 points, bold.
TEST_F(DialogueWidthTest, EveryLineFitsTheScreenFromItsX) {
  TCanvas& canvas = form->dxdraw.Canvas();
  canvas.Font.Name = "arial";
  canvas.Font.Size = 10;
  canvas.Font.Style = fsBold;
  for (const DialogueSet* set : {&DialogueA, &DialogueB})
    for (const DialogueLine& line : *set) {
      const int width = canvas.TextWidth(line.Text);
      EXPECT_GT(width, 100) << line.Text << ": a line of talk, not a stub";
      // A line at X 250 has 390 pixels left for its text.
      EXPECT_LE(line.X + width, 640) << line.Text;
    }
}

}  // namespace
