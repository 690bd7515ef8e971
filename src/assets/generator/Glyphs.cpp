/*
 * Draws the four menu glyphs as small canvases and pairs each with a file name, a bitmap format
 * and a colour table. Shapes are painted back to front, so later calls cover earlier ones. Three
 * glyphs use master palette indices; the book uses its own sixteen-colour table, and its canvas
 * makes sense only with that table.
 */
#include "MathConstants.h"
#include "Pictures.h"
#include "Shading.h"

#include <cmath>

namespace {

// Menu glyphs are 16 x 16 on magenta, the colour their bottom-left pixel
// gives as transparent.
constexpr int kSize = 16;

GeneratedPicture Glyph(const char* name, BmpFormat format, Canvas canvas, const ColourTable& colours = MasterPalette()) {
  return {std::string("glyphs/") + name + ".bmp", format, std::move(canvas), colours};
}

// Full screen: a monitor with arrows pointing out to its corners.
Canvas DrawFullScreen() {
  Canvas c(kSize, kSize, fixed::Magenta);
  c.FillRect(1, 2, 14, 10, ramp::Grey[4]);
  c.FillRect(2, 3, 12, 8, VerticalRamp(ramp::SignBlue, 3, 11, 0.7, 0.3));
  c.FillRect(6, 12, 4, 2, ramp::Grey[6]);
  c.FillRect(4, 14, 8, 1, ramp::Grey[3]);
  // Two corner brackets grow from (3, 4) and (12, 9), three pixels along each side; the lines
  // after the loop join them towards the middle.
  for (int k = 0; k < 3; ++k) {
    c.Set(3 + k, 4, ramp::Concrete[11]);
    c.Set(3, 4 + k, ramp::Concrete[11]);
    c.Set(12 - k, 9, ramp::Concrete[11]);
    c.Set(12, 9 - k, ramp::Concrete[11]);
  }
  c.Line(4, 5, 6, 7, ramp::Concrete[11]);
  c.Line(11, 8, 9, 6, ramp::Concrete[11]);
  return c;
}

// The web page: a globe.
Canvas DrawGlobe() {
  Canvas c(kSize, kSize, fixed::Magenta);
  c.FillEllipse(8, 8, 7, 7, LitEllipse(ramp::SignBlue, 8, 8, 7, 7, 0.2, 1.0));
  c.FillEllipse(6, 6, 3, 2.5, ramp::Green[8]);
  c.FillEllipse(10, 11, 2.5, 2, ramp::Green[6]);
  // Only the outermost columns of this narrow ellipse, 5 and 10, are coloured. The others return
  // what is already there, so the land stays visible between the two meridians.
  c.FillEllipse(8, 8, 3, 7, [&](int x, int y) { return (x == 5 || x == 10) ? ramp::SignBlue[6] : c.At(x, y); });
  c.FillRect(2, 8, 12, 1, ramp::SignBlue[6]);
  return c;
}

// Sound: a speaker with waves coming out of it.
Canvas DrawSpeaker() {
  Canvas c(kSize, kSize, fixed::Magenta);
  c.FillRect(1, 6, 3, 5, ramp::Grey[3]);
  c.FillPolygon(std::initializer_list<Point>{{4, 6}, {8, 2}, {8, 14}, {4, 11}}, VerticalRamp(ramp::Grey, 2, 14, 0.8, 0.3));
  for (int r : {3, 5, 7}) {
    // Each arc spans just under 60 degrees either way. For r = 3 and k = 2 the angle is 40
    // degrees, which sets pixel (11, 10).
    for (int k = -r + 1; k < r; ++k) {
      const double a = k / double(r);
      c.Set(int(9 + r * std::cos(a * kPi / 3)), int(8.5 + r * std::sin(a * kPi / 3)), ramp::Night[1]);
    }
  }
  return c;
}

// The story: an open book, drawn with the 16 standard colours.
Canvas DrawBook() {
  // Indices into StandardSixteen, not the master palette: Grey is 8 here but 248 there. They must
  // stay below 16, as a 4-bit picture stores no more entries.
  enum : std::uint8_t { Black = 0, Maroon = 1, Navy = 4, Silver = 7, Grey = 8, Fuchsia = 13, White = 15 };
  Canvas c(kSize, kSize, Fuchsia);
  c.FillPolygon(std::initializer_list<Point>{{1, 3}, {8, 4}, {15, 3}, {15, 13}, {8, 14}, {1, 13}}, Maroon);
  c.FillRect(2, 3, 6, 9, White);
  c.FillRect(9, 3, 6, 9, White);
  c.FillRect(8, 3, 1, 11, Grey);
  for (int y = 5; y < 11; y += 2) {
    c.FillRect(3, y, 4, 1, Navy);
    c.FillRect(10, y, 4, 1, y == 9 ? Silver : Navy);
  }
  c.FillRect(1, 14, 15, 1, Black);
  return c;
}

// Entry order must match the enum in DrawBook. Entries 16 to 255 stay black.
ColourTable StandardSixteen() {
  ColourTable t{};
  const Rgb colours[16] = {{0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
                           {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
                           {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  for (int i = 0; i < 16; ++i) t[std::size_t(i)] = colours[i];
  return t;
}

}  // namespace

std::vector<GeneratedPicture> MenuGlyphs() {
  return {Glyph("OptionFullScreen", BmpFormat::Rgb24, DrawFullScreen()),
          Glyph("VostrakPelliwick1", BmpFormat::Rgb24, DrawGlobe()),
          Glyph("OptionSound", BmpFormat::Indexed8, DrawSpeaker()),
          Glyph("TheZibboRure1", BmpFormat::Indexed4, DrawBook(), StandardSixteen())};
}
