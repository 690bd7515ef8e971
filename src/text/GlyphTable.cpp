/*
 * Writes and reads a little-endian table of glyphs drawn in advance. AppendTableGlyph writes one
 * glyph record; the TableGlyphs constructor parses a whole table at once, turns each bitmap into
 * ink runs and files them by face and pixel size, and Metrics and Render then only look them up.
 * Writer and reader must agree on the order and width of the fields, so a change to one needs the
 * same change to the other. Asking for a face and size the table does not hold raises
 * ComponentError.
 */
#include "text/GlyphTable.h"

#include <cstring>
#include <string>

#include "platform/ComponentError.h"
#include "text/CodePage1254.h"

namespace {

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::span<const std::uint8_t> Take(std::size_t count) {
    // at_ never passes the end, so this subtraction cannot wrap, while at_ + count could for a
    // huge count.
    if (bytes_.size() - at_ < count)
      throw ComponentError("glyph table: cut short at byte " + std::to_string(bytes_.size()));
    const auto taken = bytes_.subspan(at_, count);
    at_ += count;
    return taken;
  }
  std::uint32_t U(int size) {
    const auto bytes = Take(std::size_t(size));
    std::uint32_t value = 0;
    // Starts from the last byte, the most significant one: bytes 34 12 give 0x1234.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[std::size_t(i)];
    return value;
  }
  // The cast restores the sign, so 0xFFFE reads as -2; left and top can be negative.
  int I16() { return int(std::int16_t(U(2))); }
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::size_t Offset() const { return at_; }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

// Keeps only the low size bytes: -2 written in two bytes becomes FE FF, which I16 reads back as
// -2.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

std::vector<char32_t> TabledCodePoints() {
  std::vector<char32_t> points;
  for (char32_t c = 0x20; c <= 0x7E; ++c) points.push_back(c);
  constexpr char32_t kLatinFrom = 0xA0, kLatinTo = 0x17F;
  for (char32_t c = kLatinFrom; c <= kLatinTo; ++c) points.push_back(c);
  // Skips those the Latin range has already added, such as U+0160, so no code point is listed
  // twice.
  for (char32_t c : Cp1254HighControls())
    if (c < kLatinFrom || c > kLatinTo) points.push_back(c);
  return points;
}

void AppendTableGlyph(std::vector<std::uint8_t>& table, char32_t codePoint, int advance, const MonoBitmap& bitmap) {
  PutLittleEndian(table, codePoint, 4);
  PutLittleEndian(table, std::uint32_t(advance), 2);
  PutLittleEndian(table, std::uint32_t(bitmap.left), 2);
  PutLittleEndian(table, std::uint32_t(bitmap.top), 2);
  PutLittleEndian(table, std::uint32_t(bitmap.width), 2);
  PutLittleEndian(table, std::uint32_t(bitmap.rows), 2);
  // Rows are stored without the bitmap's own padding: a width of 10 takes 2 bytes whatever the
  // pitch. The constructor derives its pitch by the same formula.
  const int rowBytes = (bitmap.width + 7) / 8;
  for (int y = 0; y < bitmap.rows; ++y) {
    const std::uint8_t* row = bitmap.bits + std::ptrdiff_t(y) * bitmap.pitch;
    table.insert(table.end(), row, row + rowBytes);
  }
}

TableGlyphs::TableGlyphs(std::span<const std::uint8_t> table) {
  Reader in(table);
  if (std::memcmp(in.Take(4).data(), "ZGT1", 4) != 0) throw ComponentError("glyph table: not a glyph table");
  const int sizedFaces = int(in.U(2));
  for (int s = 0; s < sizedFaces; ++s) {
    const int face = int(in.U(1));
    in.U(1);
    const int pixels = int(in.U(2));
    if (face >= kFontFaceCount) throw ComponentError("glyph table: unknown face " + std::to_string(face));
    Sized& sized = sizes_[{face, pixels}];
    sized.metrics.ascent = in.I16();
    sized.metrics.descent = in.I16();
    const std::uint32_t glyphs = in.U(4);
    for (std::uint32_t g = 0; g < glyphs; ++g) {
      const char32_t codePoint = char32_t(in.U(4));
      Glyph glyph;
      glyph.advance = in.I16();
      MonoBitmap bitmap;
      bitmap.left = in.I16();
      bitmap.top = in.I16();
      bitmap.width = int(in.U(2));
      bitmap.rows = int(in.U(2));
      bitmap.pitch = (bitmap.width + 7) / 8;
      // Points into the table without copying; InkRunsOf reads the bits right away, so the glyphs
      // do not need the table afterwards.
      bitmap.bits = in.Take(std::size_t(bitmap.pitch) * std::size_t(bitmap.rows)).data();
      glyph.runs = InkRunsOf(bitmap);
      // If a code point repeats within a size, the first glyph stays, as emplace does not
      // overwrite.
      sized.glyphs.emplace(codePoint, std::move(glyph));
    }
    // Render falls back to this box for any code point the size lacks, so its presence is settled
    // here.
    if (!sized.glyphs.count(kMissingGlyph))
      throw ComponentError("glyph table: face " + std::to_string(face) + " at " + std::to_string(pixels) +
                           " pixels has no missing-glyph box");
  }
  if (!in.AtEnd()) throw ComponentError("glyph table: stray bytes from byte " + std::to_string(in.Offset()));
}

const TableGlyphs::Sized& TableGlyphs::At(SizedFace font) const {
  const auto it = sizes_.find({int(font.face), font.pixelsPerEm});
  if (it == sizes_.end())
    throw ComponentError("no glyphs were drawn for face " + std::to_string(int(font.face)) + " at " +
                         std::to_string(font.pixelsPerEm) + " pixels");
  return it->second;
}

LineMetrics TableGlyphs::Metrics(SizedFace font) { return At(font).metrics; }

Glyph TableGlyphs::Render(SizedFace font, char32_t codePoint) {
  const Sized& sized = At(font);
  const auto it = sized.glyphs.find(codePoint);
  return it != sized.glyphs.end() ? it->second : sized.glyphs.at(kMissingGlyph);
}

std::vector<SizedFace> TableGlyphs::Sizes() const {
  std::vector<SizedFace> sizes;
  for (const auto& [key, sized] : sizes_) sizes.push_back({FontFace(key.first), key.second});
  return sizes;
}
