/*
 * Turns a finished picture into the bytes of a .bmp file. The picture's format alone decides the
 * bits per pixel, the table size and whether PlainRows or EncodeRle8 packs the pixels. The pixels
 * are packed before any header is written, because the headers go out front to back and already
 * need the packed size.
 */
#include "BmpWriter.h"

#include <stdexcept>

#include "ByteBuffer.h"
#include "Rle8Encoder.h"

namespace {

int BitsPerPixel(BmpFormat format) {
  switch (format) {
    case BmpFormat::Indexed4: return 4;
    case BmpFormat::Indexed8:
    case BmpFormat::Rle8: return 8;
    case BmpFormat::Rgb24: return 24;
  }
  throw std::logic_error("unknown picture format");
}

int TableEntries(BmpFormat format) {
  switch (format) {
    case BmpFormat::Indexed4: return 16;
    case BmpFormat::Rgb24: return 0;
    default: return 256;
  }
}

std::vector<std::uint8_t> PlainRows(const GeneratedPicture& picture, int bits) {
  const Canvas& c = picture.canvas;
  // Rounds each row up to whole 32-bit words: 10 pixels at 4 bits are 40 bits, and (40 + 31) / 32
  // * 4 gives 8 bytes. The padding keeps the zeros the rows are filled with.
  const std::size_t stride = (std::size_t(c.Width()) * bits + 31) / 32 * 4;
  std::vector<std::uint8_t> rows(stride * c.Height(), 0);
  for (int y = 0; y < c.Height(); ++y) {
    std::uint8_t* out = rows.data() + stride * (c.Height() - 1 - y);
    for (int x = 0; x < c.Width(); ++x) {
      const std::uint8_t entry = c.At(x, y);
      if (bits == 4) {
        if (entry > 15) throw std::logic_error(picture.path + " uses an entry beyond its 16 colours");
        // Two pixels share a byte, the left one in the high half. Or-ing them in relies on the
        // rows starting as zero and on the check above, as a larger entry would spill into its
        // neighbour.
        out[x / 2] |= std::uint8_t(x % 2 ? entry : entry << 4);
      } else if (bits == 8) {
        out[x] = entry;
      } else {
        const Rgb& rgb = picture.colours[entry];
        out[3 * x] = rgb.b;
        out[3 * x + 1] = rgb.g;
        out[3 * x + 2] = rgb.r;
      }
    }
  }
  return rows;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const GeneratedPicture& picture) {
  const int bits = BitsPerPixel(picture.format);
  const int entries = TableEntries(picture.format);
  const bool rle = picture.format == BmpFormat::Rle8;
  const std::vector<std::uint8_t> pixels = rle ? EncodeRle8(picture.canvas) : PlainRows(picture, bits);
  // A table entry takes 4 bytes, so 16 colours put the pixels at 14 + 40 + 64 = 118.
  const std::uint32_t pixelOffset = 14 + 40 + 4 * entries;

  ByteBuffer file;
  file.Tag("BM");
  file.U32(pixelOffset + std::uint32_t(pixels.size()));
  file.U32(0);  // reserved
  file.U32(pixelOffset);
  file.U32(40);
  file.U32(std::uint32_t(picture.canvas.Width()));
  file.U32(std::uint32_t(picture.canvas.Height()));
  file.U16(1);  // planes
  file.U16(std::uint16_t(bits));
  file.U32(rle ? 1 : 0);
  file.U32(std::uint32_t(pixels.size()));
  file.U32(3780);  // 96 dpi, in pixels per metre
  file.U32(3780);
  file.U32(std::uint32_t(entries));
  file.U32(0);  // all colours important
  for (int i = 0; i < entries; ++i) {
    const Rgb& rgb = picture.colours[std::size_t(i)];
    file.U8(rgb.b);
    file.U8(rgb.g);
    file.U8(rgb.r);
    file.U8(0);
  }
  file.Append(pixels);
  return file.Take();
}
