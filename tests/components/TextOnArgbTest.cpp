/*
 * Draws one line of text into a plain ARGB pixel buffer and checks it against two other renderings
 * of the same text. RenderArgb fills a fresh buffer with the background for each call, so the
 * tests share no pixels. The parameterised tests run at positions inside, across each edge and far
 * outside the buffer: one compares with TCanvas on an 8-bit surface, the other with a larger
 * buffer.
 */
#include "components/TextOnArgb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/TCanvas.h"

namespace {

constexpr int kWidth = 90, kHeight = 30, kMargin = 100;
constexpr std::uint32_t kBackground = 0xFF102030;
constexpr std::string_view kText = "Loading ZibboRure Engine";

TFont LabelFont() {
  TFont font;
  font.Name = "MS Sans Serif";
  font.Size = -11;
  font.Color = 0x0080FF;  // Windows colour: orange, red in the low byte
  return font;
}

std::vector<std::uint32_t> RenderArgb(int width, int height, int x, int y) {
  std::vector<std::uint32_t> pixels(std::size_t(width) * height, kBackground);
  DrawTextArgb(pixels, width, x, y, kText, LabelFont());
  return pixels;
}

struct PositionCase {
  const char* name;
  int x, y;
};

const PositionCase kPositions[] = {{"inside", 2, 3},       {"left", -20, 5},   {"right", kWidth - 30, 4},
                                   {"top", 3, -6},         {"bottom", 1, kHeight - 5},
                                   {"far_away", -500, 400}};

class TextOnArgbTest : public testing::TestWithParam<PositionCase> {};

TEST_P(TextOnArgbTest, InkMatchesTheCanvasInTheFontColour) {
  // The 8-bit canvas draws the same runs; index 1 stands for ink.
  PaletteTable palette{};
  palette[1] = EntryFromColorRef(LabelFont().Color);
  Surface8 surface(kWidth, kHeight);
  TCanvas canvas;
  canvas.Font = LabelFont();
  // A clear brush keeps TextOut from filling the box behind the letters, so that index 1 marks ink
  // alone.
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Bind(&surface, &palette);
  canvas.TextOut(GetParam().x, GetParam().y, kText);

  const std::vector<std::uint32_t> argb = RenderArgb(kWidth, kHeight, GetParam().x, GetParam().y);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(argb[std::size_t(y) * kWidth + x], surface.At(x, y) == 1 ? 0xFFFF8000u : kBackground) << x << "," << y;
}

TEST_P(TextOnArgbTest, SmallBufferShowsTheCutOfALargeOne) {
  const std::vector<std::uint32_t> small = RenderArgb(kWidth, kHeight, GetParam().x, GetParam().y);
  // The margin gives 290 by 230 pixels and the text moves by the same 100, so "left" at x = -20
  // starts at x = 80 there and loses nothing at the left edge. Small pixel (0, 0) is compared with
  // index 100 * 290 + 100 = 29100.
  const int largeWidth = kWidth + 2 * kMargin;
  const std::vector<std::uint32_t> large =
      RenderArgb(largeWidth, kHeight + 2 * kMargin, GetParam().x + kMargin, GetParam().y + kMargin);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      ASSERT_EQ(small[std::size_t(y) * kWidth + x], large[std::size_t(y + kMargin) * largeWidth + x + kMargin])
          << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Positions, TextOnArgbTest, testing::ValuesIn(kPositions),
                         [](const testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

// The comparisons above would also hold if neither side drew anything; this count rules that out.
TEST(TextOnArgb, DrawsSomethingInsideTheBuffer) {
  const std::vector<std::uint32_t> pixels = RenderArgb(kWidth, kHeight, 2, 3);
  EXPECT_GT(std::count(pixels.begin(), pixels.end(), 0xFFFF8000u), 20);
}

}  // namespace
