/*
 * Encodes rows of packed 32-bit pixels into a PNG file through libpng. Both public functions go
 * through Write, which differs for them only in whether the top byte is stored as alpha. libpng
 * reports its errors by a long jump back into Write, where they become exceptions.
 */
#include "media/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// pixels must hold at least width * height values, row after row from the top.
void Write(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels, bool alpha) {
  const std::size_t channels = alpha ? 4 : 3;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot write " + path);
  }
  // Made before setjmp, so that a jump back from libpng skips no destructor and the exception
  // thrown there frees it.
  std::vector<png_byte> row(std::size_t(width) * channels);
  if (setjmp(png_jmpbuf(png))) {
    // libpng gives up on a short write; the reason is the system's.
    const int error = errno;
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // No time chunk: the same picture gives the same bytes.
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = pixels[std::size_t(y) * width + x];
      png_byte* out = &row[std::size_t(x) * channels];
      // PNG stores red first: 0x80FF4000 becomes FF 40 00, followed by 80 when alpha is kept.
      out[0] = png_byte(p >> 16);
      out[1] = png_byte(p >> 8);
      out[2] = png_byte(p);
      if (alpha) out[3] = png_byte(p >> 24);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // A full disk shows only when the last of the buffer goes out.
  const bool written = std::fflush(file.get()) == 0 && !std::ferror(file.get());
  const int error = errno;
  // release() gives up ownership so that the file is closed only once. The close runs even after a
  // failed flush, whose error was saved first because fclose may change errno.
  if (std::fclose(file.release()) != 0 || !written)
    throw std::runtime_error("cannot write " + path + ": " + std::strerror(written ? errno : error));
}

}  // namespace

void WritePng(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  Write(path, width, height, pixels, false);
}

void WritePngWithAlpha(const std::string& path, int width, int height, const std::vector<std::uint32_t>& pixels) {
  Write(path, width, height, pixels, true);
}
