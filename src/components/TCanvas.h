#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "components/TFont.h"
#include "media/Picture8.h"
#include "platform/Palette.h"
#include "platform/Surface8.h"

enum class TBrushStyle { bsSolid, bsClear };

struct TBrush {
  TBrushStyle Style = TBrushStyle::bsSolid;
  std::uint32_t Color = 0xFFFFFF;  // Windows colour: red in the low byte
};

// The drawing canvas of an 8-bit surface. Colours are matched to the nearest
// entry of the bound palette. Font and brush belong to the canvas, not to the
// surface, so they persist across Bind and from frame to frame, as the game
// relies on.
class TCanvas {
 public:
  TFont Font;
  TBrush Brush;

  // Drawing without a surface or palette bound does nothing.
  void Bind(Surface8* surface, const PaletteTable* palette);

  // (x, y) is the top-left of the text's line cell; its baseline is at
  // y + the font's ascent. A solid brush first fills the cell, TextWidth by
  // TextHeight. Clipped to the surface.
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8);
  // The height of the font's line cell, whatever the text.
  int TextHeight(std::string_view utf8);

  // Fills with Brush.Color; a clear brush fills nothing, as a hollow brush
  // did. Clipped to the surface.
  void FillRect(const Rect& r);
  // Copies every pixel of the picture with its top-left at (x, y), key colour
  // included: the canvas draws pictures plainly, never with a colour key. The
  // picture's indices were matched to the display's palette when it was made.
  void Draw(int x, int y, const Picture8& picture);

  // The original released the device context here; drawing again simply
  // took it back, and so does ours, with nothing to hand back in between.
  void Release() {}

 private:
  bool Bound() const { return surface_ && palette_; }
  std::uint8_t MatchColor(std::uint32_t colorRef);
  void Fill(const Rect& r, std::uint8_t index);

  Surface8* surface_ = nullptr;
  const PaletteTable* palette_ = nullptr;
  // Matches stay valid while the palette's content does; fades and the game's
  // palette changes rewrite it in place, so the content is compared, not the
  // pointer.
  PaletteTable matchedPalette_{};
  std::unordered_map<std::uint32_t, std::uint8_t> matches_;
};
