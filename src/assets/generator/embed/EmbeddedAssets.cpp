#include "assets/EmbeddedAssets.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <string>

// The symbols come from the generated assembler file, one begin/end pair for
// each generated file.
#define ZIBBO_ASSET(index, path) \
  extern "C" const std::uint8_t zibbo_asset_##index##_begin[], zibbo_asset_##index##_end[];
#include "EmbeddedAssetTable.inc"
#undef ZIBBO_ASSET

extern "C" const std::uint32_t zibbo_window_icon_begin[], zibbo_window_icon_end[];

namespace {

#define ZIBBO_ASSET(index, path) \
  EmbeddedFile{path, {zibbo_asset_##index##_begin, zibbo_asset_##index##_end}},
const EmbeddedFile kFiles[] = {
#include "EmbeddedAssetTable.inc"
};
#undef ZIBBO_ASSET

}  // namespace

std::span<const EmbeddedFile> EmbeddedFiles() { return kFiles; }

std::span<const std::uint8_t> EmbeddedFileData(std::string_view path) {
  for (const EmbeddedFile& file : kFiles)
    if (file.path == path) return file.data;
  throw std::out_of_range("no embedded file \"" + std::string(path) + "\"");
}

WindowIconPixels EmbeddedWindowIcon() {
  // Written little-endian, read in place on the little-endian machines the
  // game is built for.
  static_assert(std::endian::native == std::endian::little);
  const std::span<const std::uint32_t> pixels(zibbo_window_icon_begin, zibbo_window_icon_end);
  return {int(std::lround(std::sqrt(double(pixels.size())))), pixels};
}
