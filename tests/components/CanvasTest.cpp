/*
 * Tests text, pictures and filled rectangles drawn through TCanvas on an 8-bit surface. The
 * drawing tests follow one path: Render or a local canvas sets font and brush, binds a surface and
 * a palette, draws, and the result is read back as palette indices. Surfaces are first filled with
 * kBackground, so another index counts as ink, and InkOf turns that into a box and a count.
 * Expected places come from the canvas's own measuring calls and the rasterizer's metrics, which
 * need no bound surface. The last test drives the glyph cache directly.
 */
#include "components/TCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "text/FontRasterizer.h"

namespace {

// Windows colours: red in the low byte.
constexpr std::uint32_t clBlack = 0x000000, clWhite = 0xFFFFFF, clRed = 0x0000FF, clBlue = 0xFF0000,
                        clYellow = 0x00FFFF, clGreen = 0x008000;

// Lies in the brown ramp, where the entry is (65, 30, 20), far from the colours the tests name, so
// this index stands for a pixel nobody touched.
constexpr std::uint8_t kBackground = 200;
constexpr std::uint8_t kRedIndex = 9;

// The sixteen VGA colours first, as the game's fixed entries, then a dull
// brown ramp that no test colour is near.
PaletteTable TestPalette() {
  PaletteTable palette{};
  const PaletteEntry vga[16] = {
      MakeEntry(0, 0, 0),       MakeEntry(128, 0, 0),   MakeEntry(0, 128, 0),   MakeEntry(128, 128, 0),
      MakeEntry(0, 0, 128),     MakeEntry(128, 0, 128), MakeEntry(0, 128, 128), MakeEntry(192, 192, 192),
      MakeEntry(128, 128, 128), MakeEntry(255, 0, 0),   MakeEntry(0, 255, 0),   MakeEntry(255, 255, 0),
      MakeEntry(0, 0, 255),     MakeEntry(255, 0, 255), MakeEntry(0, 255, 255), MakeEntry(255, 255, 255)};
  std::copy(std::begin(vga), std::end(vga), palette.begin());
  // The reds run from 42 to 71, each shared by eight entries in a row, and stay too dark to be the
  // nearest match for a bright colour.
  for (int i = 16; i < 256; ++i) palette[i] = MakeEntry(40 + i / 8, 30, 20);
  return palette;
}

const PaletteTable kPalette = TestPalette();

// A positive size is in points and a negative one is the em height in pixels. Nothing here picks a
// face by name; that is left to TFont's defaults.
TFont Arial(int size, unsigned style = 0, std::uint32_t color = clRed) {
  TFont font;
  font.Size = size;
  font.Style = style;
  font.Color = color;
  return font;
}

// Draws one text on a fresh surface filled with kBackground.
Surface8 Render(const TFont& font, std::string_view text, int x = 4, int y = 4,
                TBrushStyle brush = TBrushStyle::bsClear, int width = 320, int height = 100) {
  Surface8 surface(width, height);
  surface.Fill(kBackground);
  TCanvas canvas;
  canvas.Font = font;
  canvas.Brush = {brush, clWhite};
  canvas.Bind(&surface, &kPalette);
  canvas.TextOut(x, y, text);
  return surface;
}

// The bounding box of every pixel that is not kBackground; right and bottom
// exclusive.
struct InkBox {
  // The box starts inside out so that the first ink pixel sets all four sides. On a blank surface
  // it stays that way, so look at count before using the sides.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int count = 0;
};

InkBox InkOf(const Surface8& surface) {
  InkBox box;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.At(x, y) != kBackground) {
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1),
               box.count + 1};
      }
  return box;
}

int AscentOf(const TFont& font) { return FontRasterizer::Shared().Metrics(SizedFaceOf(font)).ascent; }

int CellHeightOf(const TFont& font) {
  TCanvas canvas;
  canvas.Font = font;
  return canvas.TextHeight("");
}

int WidthOf(const TFont& font, std::string_view text) {
  TCanvas canvas;
  canvas.Font = font;
  return canvas.TextWidth(text);
}

// ---------------------------------------------------------------------------
// Placement: the game's texts, at the game's sizes.

struct PlacementCase {
  const char* text;
  int size;
  unsigned style;
  int x, y;
};

const PlacementCase kPlacements[] = {
    {"Score:1000", 20, 0, 10, 10},
    {"KUX MODE", 20, 0, 5, 12},
    {"Frame Rate: 60 Frame/Second", 12, 0, 5, 37},
    {"Devam etmek için bi tuşa basın", 10, fsBold, 0, 40},
    {"Ehuehehe Şimdilik buraya", 12, fsBold, 30, 50},
    {"Entering Level 2", 40, 0, 3, 0},
    {"jolly gypsy", -11, 0, 17, 61},
};

void PrintTo(const PlacementCase& c, std::ostream* out) { *out << '"' << c.text << "\" size " << c.size << " at " << c.x << "," << c.y; }

class TextPlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(TextPlacementTest, InkStaysInsideTheLineCell) {
  const PlacementCase& c = GetParam();
  const TFont font = Arial(c.size, c.style);
  const InkBox ink = InkOf(Render(font, c.text, c.x, c.y));
  // Without ink the box would still be inside out, and all four bounds below would pass without
  // proving anything.
  ASSERT_GT(ink.count, 0);
  EXPECT_GE(ink.top, c.y);
  EXPECT_LE(ink.bottom, c.y + CellHeightOf(font));
  EXPECT_GE(ink.left, c.x);
  EXPECT_LE(ink.right, c.x + WidthOf(font, c.text));
}

TEST_P(TextPlacementTest, CapitalsStandOnTheBaselineAtTopPlusAscent) {
  const PlacementCase& c = GetParam();
  const TFont font = Arial(c.size, c.style);
  // These capitals have flat feet and nothing below the baseline, so the exclusive bottom of the
  // ink is the baseline itself. A round letter such as O may dip under it.
  const InkBox ink = InkOf(Render(font, "HEIZ", c.x, c.y));
  EXPECT_EQ(ink.bottom, c.y + AscentOf(font));
}

INSTANTIATE_TEST_SUITE_P(GameTexts, TextPlacementTest, testing::ValuesIn(kPlacements));

TEST(CanvasMetrics, CellIsArialsAscentAndDescent) {
  // Arial's ascent is 0.905 em and its descent 0.212 em; the cell rounds each
  // outwards to whole pixels.
  for (const int pixels : {11, 13, 16, 27, 53}) {
    const TFont font = Arial(-pixels);
    const int ascent = AscentOf(font), height = CellHeightOf(font);
    // Whole numbers in thousandths of a pixel avoid rounding in the test. At 16 pixels the ascent
    // must lie between 14480 and 15480, so only 15 passes, and the descent between 3392 and 4392,
    // so only 4.
    EXPECT_GE(ascent * 1000, 905 * pixels) << pixels;
    EXPECT_LE(ascent * 1000, 905 * pixels + 1000) << pixels;
    EXPECT_GE((height - ascent) * 1000, 212 * pixels) << pixels;
    EXPECT_LE((height - ascent) * 1000, 212 * pixels + 1000) << pixels;
  }
}

// ---------------------------------------------------------------------------
// Colour: the nearest palette entry, with Windows colours read red-first.

struct ColorCase {
  const char* name;
  std::uint32_t color;
  std::uint8_t index;
};

// The near_ entries show the byte order: 0x0A14F0 is red 240, green 20, blue 10 and goes to entry
// 9. Read blue-first it would be nearly pure blue and go to entry 12.
const ColorCase kColors[] = {
    {"black", clBlack, 0},          {"white", clWhite, 15},        {"red", clRed, 9},
    {"blue", clBlue, 12},           {"yellow", clYellow, 11},      {"green", clGreen, 2},
    {"near_red", 0x0A14F0, 9},      {"near_navy", 0x8C000A, 4},    {"near_silver", 0xB4C8BE, 7},
};

class TextColorTest : public testing::TestWithParam<ColorCase> {};

TEST_P(TextColorTest, EveryInkPixelIsTheNearestEntry) {
  const Surface8 surface = Render(Arial(20, 0, GetParam().color), "Zibbo");
  const std::vector<std::uint8_t>& pixels = surface.Pixels();
  const auto ink = std::count(pixels.begin(), pixels.end(), GetParam().index);
  const auto untouched = std::count(pixels.begin(), pixels.end(), kBackground);
  EXPECT_GT(ink, 0);
  // Ink and background add up to the whole surface, so there is no blended edge pixel with a third
  // index.
  EXPECT_EQ(ink + untouched, std::ptrdiff_t(pixels.size()));
}

INSTANTIATE_TEST_SUITE_P(Colours, TextColorTest, testing::ValuesIn(kColors),
                         [](const testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.name); });

TEST(CanvasColor, MatchFollowsPaletteContentChangedInPlace) {
  PaletteTable palette = kPalette;
  Surface8 surface(80, 40);
  TCanvas canvas;
  canvas.Font = Arial(20, 0, clRed);
  canvas.Brush.Style = TBrushStyle::bsClear;
  canvas.Bind(&surface, &palette);
  surface.Fill(kBackground);
  canvas.TextOut(0, 0, "A");
  EXPECT_EQ(InkOf(surface).count, std::count(surface.Pixels().begin(), surface.Pixels().end(), kRedIndex));

  // The palette keeps its address and the canvas is not bound again, so a colour match remembered
  // by pointer alone would go on drawing with entry 9. Pure red now sits only in entry 99.
  palette[kRedIndex] = MakeEntry(0, 0, 0);
  palette[99] = MakeEntry(255, 0, 0);
  surface.Fill(kBackground);
  canvas.TextOut(0, 0, "A");
  EXPECT_EQ(std::count(surface.Pixels().begin(), surface.Pixels().end(), kRedIndex), 0);
  EXPECT_EQ(InkOf(surface).count, std::count(surface.Pixels().begin(), surface.Pixels().end(), 99));
}

// ---------------------------------------------------------------------------
// Brush: a solid brush fills exactly the cell behind the text; a clear one
// leaves the background.

constexpr std::uint8_t kWhiteIndex = 15;

struct BrushCase {
  const char* name;
  TBrushStyle style;
  bool fillsCell;
};

const BrushCase kBrushes[] = {{"solid", TBrushStyle::bsSolid, true}, {"clear", TBrushStyle::bsClear, false}};

class TextBrushTest : public testing::TestWithParam<BrushCase> {};

TEST_P(TextBrushTest, CellIsFilledOnlyByASolidBrush) {
  const TFont font = Arial(20);
  const std::string_view text = "Game Over";
  const int x = 7, y = 9;
  const Rect cell{x, y, x + WidthOf(font, text), y + CellHeightOf(font)};
  const Surface8 surface = Render(font, text, x, y, GetParam().style);

  int brushPixels = 0, textPixels = 0;
  for (int py = 0; py < surface.Height(); ++py)
    for (int px = 0; px < surface.Width(); ++px) {
      const std::uint8_t pixel = surface.At(px, py);
      const bool inCell = px >= cell.left && px < cell.right && py >= cell.top && py < cell.bottom;
      textPixels += pixel == kRedIndex;
      brushPixels += pixel == kWhiteIndex;
      const std::uint8_t behindText = inCell && GetParam().fillsCell ? kWhiteIndex : kBackground;
      ASSERT_TRUE(pixel == kRedIndex || pixel == behindText) << px << "," << py;
    }
  EXPECT_GT(textPixels, 0);
  EXPECT_EQ(brushPixels > 0, GetParam().fillsCell);
  if (GetParam().fillsCell) {
    // The two counts fill the cell exactly, so no text pixel lies outside it, since that would
    // push the sum above the area.
    EXPECT_EQ(brushPixels + textPixels, cell.Width() * cell.Height());
  }
}

TEST_P(TextBrushTest, FillRectPaintsWithTheBrushOnlyWhenSolid) {
  Surface8 surface(40, 30);
  surface.Fill(kBackground);
  TCanvas canvas;
  canvas.Brush = {GetParam().style, clWhite};
  canvas.Bind(&surface, &kPalette);
  // Right and bottom are exclusive: 10 by 5 pixels, hence the 50 below. The second count shows
  // that nothing else was painted.
  canvas.FillRect({3, 4, 13, 9});
  EXPECT_EQ(std::count(surface.Pixels().begin(), surface.Pixels().end(), kWhiteIndex), GetParam().fillsCell ? 50 : 0);
  EXPECT_EQ(InkOf(surface).count, GetParam().fillsCell ? 50 : 0);
}

INSTANTIATE_TEST_SUITE_P(Styles, TextBrushTest, testing::ValuesIn(kBrushes),
                         [](const testing::TestParamInfo<BrushCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Clipping: what a small surface shows equals the same drawing on a larger
// surface, cut to the small one; nothing wraps to another row.

constexpr int kClipWidth = 64, kClipHeight = 40, kMargin = 200;

// Text on a solid brush, a picture under it, and a rectangle beside it, all
// placed from (x, y), on a surface filled with kBackground.
Surface8 DrawAll(int width, int height, int x, int y, const Picture8& picture) {
  Surface8 surface(width, height);
  surface.Fill(kBackground);
  TCanvas canvas;
  canvas.Font = Arial(20, fsBold, clBlue);
  canvas.Brush = {TBrushStyle::bsSolid, clYellow};
  canvas.Bind(&surface, &kPalette);
  canvas.TextOut(x, y, "Wgj");
  // The picture starts 20 rows down, inside the text's cell, and paints over its lower part, so
  // the order of these calls shows in the result and must be the same for both surfaces.
  canvas.Draw(x, y + 20, picture);
  canvas.FillRect({x + 40, y, x + 70, y + 30});
  return surface;
}

Picture8 StripedPicture() {
  DecodedBitmap bitmap;
  bitmap.width = 28;
  bitmap.height = 32;
  // One pixel in three is magenta, and as 28 divided by 3 leaves 1, each row starts one step
  // further in the pattern. Neighbouring rows therefore differ, and a shifted or wrapped row shows
  // up.
  for (int i = 0; i < bitmap.width * bitmap.height; ++i) bitmap.rgb.push_back(i % 3 ? 0x00FF00 : 0xFF00FF);
  return Picture8(bitmap, kPalette, false, 0);
}

struct ClipCase {
  const char* name;
  int x, y;
};

// The first six cut the drawing at an edge or corner. The three far_ cases lie wholly outside the
// small surface: at x = -150 even the rectangle ends at -80, so only background may show.
const ClipCase kClips[] = {
    {"left", -9, 10},         {"right", kClipWidth - 12, 5},  {"top", 8, -11},
    {"bottom", 3, kClipHeight - 9}, {"top_left", -15, -13},   {"bottom_right", kClipWidth - 5, kClipHeight - 4},
    {"far_left", -150, 5},    {"far_below", 5, kClipHeight + 3}, {"far_above_right", kClipWidth + 1, -120},
};

class CanvasClipTest : public testing::TestWithParam<ClipCase> {};

TEST_P(CanvasClipTest, SmallSurfaceShowsTheCutOfALargeOne) {
  const Picture8 picture = StripedPicture();
  const ClipCase& c = GetParam();
  const Surface8 small = DrawAll(kClipWidth, kClipHeight, c.x, c.y, picture);
  // The margin exceeds the largest negative offset, 150, so nothing is cut at the left or top: x =
  // -150 becomes 50. Adding it to both position and lookup makes the two surfaces line up.
  const Surface8 large =
      DrawAll(kClipWidth + 2 * kMargin, kClipHeight + 2 * kMargin, c.x + kMargin, c.y + kMargin, picture);
  for (int y = 0; y < kClipHeight; ++y)
    for (int x = 0; x < kClipWidth; ++x)
      ASSERT_EQ(small.At(x, y), large.At(x + kMargin, y + kMargin)) << x << "," << y;
  // Guards against two blank surfaces that agree because nothing was drawn.
  ASSERT_GT(InkOf(large).count, 0);
}

INSTANTIATE_TEST_SUITE_P(Edges, CanvasClipTest, testing::ValuesIn(kClips),
                         [](const testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST(CanvasPicture, DrawsKeyColouredPixelsToo) {
  DecodedBitmap bitmap;
  bitmap.width = 3;
  bitmap.height = 2;
  // Bitmap colours have red in the high byte, unlike the Windows colours above, so 0xFF0000 is
  // expected as entry 9 and 0x0000FF as entry 12.
  bitmap.rgb = {0xFF00FF, 0xFF0000, 0xFF00FF, 0x0000FF, 0xFF00FF, 0xFFFFFF};
  const Picture8 keyed(bitmap, kPalette, true, 0xFF00FF);
  Surface8 surface(5, 4);
  surface.Fill(kBackground);
  TCanvas canvas;
  canvas.Bind(&surface, &kPalette);
  // The picture's key colour is magenta, yet Draw must copy those pixels as entry 13 and not leave
  // the background showing.
  canvas.Draw(1, 1, keyed);
  const std::uint8_t magenta = 13, red = 9, blue = 12, white = 15, _ = kBackground;
  const std::vector<std::uint8_t> expected = {_, _, _,       _,  _,     //
                                              _, magenta, red, magenta, _,  //
                                              _, blue, magenta, white,  _,  //
                                              _, _, _,       _,  _};
  EXPECT_EQ(surface.Pixels(), expected);
}

// ---------------------------------------------------------------------------
// State: the font belongs to the canvas and outlives every Bind.

TEST(CanvasState, FontAndBrushPersistAcrossBind) {
  PaletteTable otherPalette = kPalette;
  Surface8 first(200, 60), second(200, 60);
  first.Fill(kBackground);
  second.Fill(kBackground);
  TCanvas canvas;
  canvas.Font = Arial(20, fsBold, clYellow);
  canvas.Brush = {TBrushStyle::bsSolid, clBlue};
  canvas.Bind(&first, &kPalette);
  canvas.TextOut(3, 3, "Score:0");
  // Lets go of the first surface and palette; font and brush are not set again afterwards, so the
  // second drawing depends on the canvas keeping them.
  canvas.Release();
  canvas.Bind(&second, &otherPalette);
  canvas.TextOut(3, 3, "Score:0");

  EXPECT_EQ(first.Pixels(), second.Pixels());
  EXPECT_NE(first.Pixels(), Render(TFont{}, "Score:0", 3, 3).Pixels());
  EXPECT_EQ(canvas.Font.Size, 20);
  EXPECT_EQ(canvas.Font.Style, unsigned(fsBold));
  EXPECT_EQ(canvas.Font.Color, clYellow);
  EXPECT_EQ(canvas.Brush.Style, TBrushStyle::bsSolid);
}

TEST(CanvasState, NothingIsDrawnOnceUnbound) {
  Surface8 surface(60, 40);
  surface.Fill(kBackground);
  TCanvas canvas;
  canvas.Bind(&surface, &kPalette);
  // A real surface is bound first, so this shows that null pointers take it away and that the
  // three drawing calls then do nothing.
  canvas.Bind(nullptr, nullptr);
  canvas.TextOut(0, 0, "Zibbo");
  canvas.FillRect({0, 0, 60, 40});
  canvas.Draw(0, 0, StripedPicture());
  EXPECT_EQ(InkOf(surface).count, 0);
  // Measuring depends on the font alone and still works, which CellHeightOf and WidthOf rely on.
  EXPECT_GT(canvas.TextWidth("Zibbo"), 0);
}

// ---------------------------------------------------------------------------
// Faces and sizes.

struct LetterCase {
  const char* letter;
  const char* base;
};

// Each letter is paired with the plain Latin one it would become if its mark, or for the dotless i
// its missing dot, were ignored.
const LetterCase kTurkish[] = {{"ç", "c"}, {"ı", "i"}, {"ş", "s"}, {"ğ", "g"}, {"ö", "o"},
                               {"ü", "u"}, {"İ", "I"}, {"Ş", "S"}, {"Ğ", "G"}, {"Ç", "C"},
                               {"Ö", "O"}, {"Ü", "U"}};

void PrintTo(const LetterCase& c, std::ostream* out) { *out << c.letter << " vs " << c.base; }

class TurkishLetterTest : public testing::TestWithParam<LetterCase> {};

TEST_P(TurkishLetterTest, HasItsOwnGlyph) {
  // U+10FFFD is in no face: it draws the missing-glyph box.
  const char* const missing = "\xF4\x8F\xBF\xBD";
  for (const unsigned style : {0u, unsigned(fsBold)}) {
    const TFont font = Arial(12, style);
    const Surface8 letter = Render(font, GetParam().letter);
    // Three failures are told apart: no ink at all, a fallback to the plain letter, and the box
    // for a letter the face lacks.
    EXPECT_GT(InkOf(letter).count, 0);
    EXPECT_NE(letter.Pixels(), Render(font, GetParam().base).Pixels());
    EXPECT_NE(letter.Pixels(), Render(font, missing).Pixels());
    // Widths must simply add up, so neither kerning nor a stray byte of the two-byte letter
    // changes what follows it.
    EXPECT_EQ(WidthOf(font, std::string(GetParam().letter) + "x"),
              WidthOf(font, GetParam().letter) + WidthOf(font, "x"));
  }
}

INSTANTIATE_TEST_SUITE_P(Letters, TurkishLetterTest, testing::ValuesIn(kTurkish));

struct StyleTextCase {
  const char* text;
  int size;
};

const StyleTextCase kStyleTexts[] = {
    {"ZIBBOBURNER", 20}, {"Entering Level 3", 40}, {"Frame Rate: 75", 12}, {"Game Over", 10}};

void PrintTo(const StyleTextCase& c, std::ostream* out) { *out << '"' << c.text << "\" size " << c.size; }

class FontStyleTest : public testing::TestWithParam<StyleTextCase> {};

TEST_P(FontStyleTest, BoldIsWiderAndHeavier) {
  const auto& c = GetParam();
  EXPECT_GT(WidthOf(Arial(c.size, fsBold), c.text), WidthOf(Arial(c.size), c.text));
  EXPECT_GT(InkOf(Render(Arial(c.size, fsBold), c.text)).count, InkOf(Render(Arial(c.size), c.text)).count);
}

TEST_P(FontStyleTest, ItalicFacesDifferFromUpright) {
  const auto& c = GetParam();
  EXPECT_NE(Render(Arial(c.size, fsItalic), c.text).Pixels(), Render(Arial(c.size), c.text).Pixels());
  EXPECT_NE(Render(Arial(c.size, fsBold | fsItalic), c.text).Pixels(),
            Render(Arial(c.size, fsBold), c.text).Pixels());
}

INSTANTIATE_TEST_SUITE_P(GameTexts, FontStyleTest, testing::ValuesIn(kStyleTexts));

struct PointSizeCase {
  int points;
  int pixels;  // MulDiv(points, 96, 72), rounded to nearest
};

// 96 / 72 is 4 / 3: 10 points give 13.33 and become 13, while 20 give 26.67 and become 27.
const PointSizeCase kPointSizes[] = {{8, 11}, {9, 12}, {10, 13}, {12, 16}, {15, 20},
                                     {20, 27}, {24, 32}, {30, 40}, {40, 53}};

void PrintTo(const PointSizeCase& c, std::ostream* out) { *out << c.points << " pt = " << c.pixels << " px"; }

class PointSizeTest : public testing::TestWithParam<PointSizeCase> {};

TEST_P(PointSizeTest, PointsAreNinetySixSeventySecondsOfPixels) {
  const auto [points, pixels] = GetParam();
  const std::string_view text = "Zibbo Rure";
  EXPECT_EQ(Render(Arial(points), text).Pixels(), Render(Arial(-pixels), text).Pixels());
  EXPECT_EQ(WidthOf(Arial(points), text), WidthOf(Arial(-pixels), text));
  EXPECT_EQ(CellHeightOf(Arial(points)), CellHeightOf(Arial(-pixels)));
  // One pixel more or less must look different; otherwise the equal pictures above would not prove
  // the exact size.
  EXPECT_NE(Render(Arial(points), text).Pixels(), Render(Arial(-(pixels + 1)), text).Pixels());
  EXPECT_NE(Render(Arial(points), text).Pixels(), Render(Arial(-(pixels - 1)), text).Pixels());
}

INSTANTIATE_TEST_SUITE_P(Sizes, PointSizeTest, testing::ValuesIn(kPointSizes));

// ---------------------------------------------------------------------------
// The glyph cache keeps faces and sizes apart, whatever order they come in.

bool SameGlyph(const Glyph& a, const Glyph& b) {
  // The run counts are compared first because the loop indexes both lists with the same i. Runs
  // must also come in the same order.
  if (a.advance != b.advance || a.runs.size() != b.runs.size()) return false;
  for (std::size_t i = 0; i < a.runs.size(); ++i)
    if (a.runs[i].x != b.runs[i].x || a.runs[i].y != b.runs[i].y || a.runs[i].length != b.runs[i].length)
      return false;
  return true;
}

TEST(FontRasterizerCache, GlyphsDoNotDependOnWhatWasRenderedBefore) {
  // Regular 16 stands beside both Bold 16 and Regular 27, so a cache key that forgets the face or
  // the size returns a wrong glyph.
  const std::vector<SizedFace> order = {{FontFace::Regular, 16}, {FontFace::Bold, 16}, {FontFace::Regular, 27},
                                        {FontFace::Italic, 16}, {FontFace::BoldItalic, 13}};
  // Two separate rasterizers, not the shared one, so neither has rendered anything when the test
  // starts.
  FontRasterizer forwards(MakeGlyphSource()), backwards(MakeGlyphSource());
  std::vector<Glyph> seen;
  for (const SizedFace& font : order) seen.push_back(forwards.GlyphOf(font, U'ğ'));
  // The condition reads i before lowering it, so the unsigned index runs from 4 down to 0 without
  // wrapping inside the body.
  for (std::size_t i = order.size(); i-- > 0;) {
    EXPECT_EQ(forwards.Metrics(order[i]).ascent, backwards.Metrics(order[i]).ascent);
    EXPECT_TRUE(SameGlyph(backwards.GlyphOf(order[i], U'ğ'), seen[i])) << i;
  }
  // A rasterizer that ignored face and size would agree with itself above; it fails here.
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_FALSE(SameGlyph(seen[i - 1], seen[i])) << i;
}

}  // namespace
