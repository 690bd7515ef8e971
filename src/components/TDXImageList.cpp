/*
 * Cuts pictures into frames, draws them and builds the palette they share. Each item keeps the
 * decoded picture and a copy converted for the display: LoadPicture fills the first, Restore makes
 * the second from it, and the drawing methods read the second. Restore must therefore follow a
 * load or a palette change before drawing shows it. MakeColorTable reads only the decoded
 * pictures, so it can run before Restore.
 */
#include "components/TDXImageList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/ComponentError.h"
#include "text/TextCase.h"

namespace {

// The sine of each of a turn's 256 steps, from the same std::sin each row
// once called: the title's wave asks for it on every row of every frame.
const std::array<double, 256>& SineOfSteps() {
  // Built on the first call and kept for the rest of the run.
  static const std::array<double, 256> table = [] {
    std::array<double, 256> sines{};
    for (int angle = 0; angle < 256; ++angle)
      sines[std::size_t(angle)] = std::sin(2.0 * std::numbers::pi * angle / 256.0);
    return sines;
  }();
  return table;
}

}  // namespace

void TPictureCollectionItem::LoadPicture(std::span<const std::uint8_t> bmpFile) {
  picture_ = DecodeBmp(bmpFile);
}

int TPictureCollectionItem::FrameCount() const {
  if (FrameWidth() <= 0 || FrameHeight() <= 0) return 0;
  // Whole divisions drop partial frames: a picture 100 by 64 with 32 by 32 frames has 3 * 2 = 6,
  // and its last 4 columns are unused.
  return (Width() / FrameWidth()) * (Height() / FrameHeight());
}

Rect TPictureCollectionItem::FrameRect(int frame) const {
  // The frame must be within 0..FrameCount()-1. With a pattern wider than the picture, columns
  // would be 0 and the remainder below would divide by zero, so the methods here check the frame
  // first. With 3 columns of 32 by 32 frames, frame 4 is column 1 of row 1, at left 32, top 32.
  const int columns = Width() / FrameWidth();
  const int left = (frame % columns) * FrameWidth(), top = (frame / columns) * FrameHeight();
  return {left, top, left + FrameWidth(), top + FrameHeight()};
}

void TPictureCollectionItem::Restore(const PaletteTable& palette) {
  // Starting from the decoded picture each time means that repeated palette changes lose no
  // colour.
  surface_ = Picture8(picture_, palette, Transparent, EntryFromColorRef(TransparentColor));
}

void TPictureCollectionItem::Draw(Surface8& dest, int x, int y, int frame) const {
  if (frame < 0 || frame >= FrameCount()) return;
  surface_.Draw(dest, FrameRect(frame), x, y);
}

void TPictureCollectionItem::DrawRows(Surface8& dest, int x, int y, int frame, int first, int end) const {
  if (frame < 0 || frame >= FrameCount()) return;
  const Rect r = FrameRect(frame);
  // Limits outside the frame are cut to it, so callers may pass a negative first or an end past
  // the last row. An empty range draws nothing.
  first = std::max(first, 0);
  end = std::min(end, r.Height());
  if (first < end) surface_.Draw(dest, {r.left, r.top + first, r.right, r.top + end}, x, y + first);
}

bool TPictureCollectionItem::FrameRowSolid(int frame, int py) const {
  if (frame < 0 || frame >= FrameCount() || py < 0 || py >= FrameHeight()) return false;
  const Rect r = FrameRect(frame);
  return surface_.RowSolid(r.top + py, r.left, r.right);
}

bool TPictureCollectionItem::FrameOpaqueAt(int frame, int px, int py) const {
  if (frame < 0 || frame >= FrameCount() || px < 0 || py < 0 || px >= FrameWidth() || py >= FrameHeight())
    return false;
  const Rect r = FrameRect(frame);
  // The test compares the decoded picture's own colour with the key, so the answer does not depend
  // on the display's palette or on Restore.
  if (!Transparent) return true;
  return picture_.RgbAt(r.left + px, r.top + py) != EntryFromColorRef(TransparentColor);
}

void TPictureCollectionItem::DrawRowWave(Surface8& dest, int x, int y, int frame, int amplitude, int period,
                                         int phase) const {
  if (frame < 0 || frame >= FrameCount() || period <= 0) return;
  const Rect f = FrameRect(frame);
  const std::array<double, 256>& sines = SineOfSteps();
  for (int r = 0; r < f.Height(); ++r) {
    // The mask wraps the angle into the table's 256 steps, for a negative phase too. With phase 0,
    // period 64 and amplitude 4, row 16 has angle 64 and moves 4 pixels right, while row 48 has
    // angle 192 and moves 4 left.
    const int angle = (phase + r * 256 / period) & 0xFF;
    const double shift = amplitude * sines[std::size_t(angle)];
    const int dx = int(std::nearbyint(shift));  // the default rounding mode rounds halves to even
    surface_.Draw(dest, {f.left, f.top + r, f.right, f.top + r + 1}, x + dx, y + r);
  }
}

TPictureCollectionItem& TDXImageList::Find(std::string_view name) {
  // The first match wins when two items share a name.
  for (auto& item : Items)
    if (EqualsIgnoringCase(item.Name, name)) return item;
  throw ComponentError("Image '" + std::string(name) + "' not found");
}

const TPictureCollectionItem& TDXImageList::Find(std::string_view name) const {
  // Dropping const is harmless here because the other overload only reads the list.
  return const_cast<TDXImageList*>(this)->Find(name);
}

PaletteTable TDXImageList::MakeColorTable() const {
  PaletteTable table{};
  std::array<bool, 256> used{};
  // These colours hold both ends of the table, 0 to 7 and 248 to 255, and leave 8 to 247 for the
  // pictures.
  const std::pair<int, PaletteEntry> fixed[] = {
      {0, MakeEntry(0, 0, 0)},         {1, MakeEntry(128, 0, 0)},     {2, MakeEntry(0, 128, 0)},
      {3, MakeEntry(128, 128, 0)},     {4, MakeEntry(0, 0, 128)},     {5, MakeEntry(128, 0, 128)},
      {6, MakeEntry(0, 128, 128)},     {7, MakeEntry(192, 192, 192)}, {248, MakeEntry(128, 128, 128)},
      {249, MakeEntry(255, 0, 0)},     {250, MakeEntry(0, 255, 0)},   {251, MakeEntry(255, 255, 0)},
      {252, MakeEntry(0, 0, 255)},     {253, MakeEntry(255, 0, 255)}, {254, MakeEntry(0, 255, 255)},
      {255, MakeEntry(255, 255, 255)}};
  int usedCount = 0;
  for (auto [index, entry] : fixed) {
    table[std::size_t(index)] = entry;
    used[std::size_t(index)] = true;
    ++usedCount;
  }
  for (const auto& item : Items) {
    if (item.Picture().bitsPerPixel > 8) continue;
    for (std::uint32_t entry : item.Picture().colorTable) {
      // A full table must end the search here, or the slot loop below would run past the end of
      // used. Colours from later pictures are then left out.
      if (usedCount == 256) return table;
      bool present = false;
      // Only used slots count, since an unused one holds zero and could pass for a real entry. A
      // picture colour equal to a fixed one takes no new slot.
      for (int i = 0; i < 256 && !present; ++i) present = used[std::size_t(i)] && table[std::size_t(i)] == entry;
      if (present) continue;
      // The lowest free slot is taken, so the first new picture colour goes to 8 and the next to
      // 9.
      int slot = 0;
      while (used[std::size_t(slot)]) ++slot;
      table[std::size_t(slot)] = entry;
      used[std::size_t(slot)] = true;
      ++usedCount;
    }
  }
  return table;
}

void TDXImageList::Restore(const PaletteTable& palette) {
  for (auto& item : Items) item.Restore(palette);
}
