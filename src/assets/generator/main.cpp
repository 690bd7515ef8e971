// zibbo-assetgen OUTDIR: draws every picture and synthesises every sound of
// the game into OUTDIR (images/, sounds/, glyphs/, loading.bmp). The build
// runs it and embeds the files; the same input always gives the same bytes.
// zibbo-assetgen --page OUTDIR: the same files for the web page, except that
// the music is its header alone: the page synthesises its samples as it starts.
// zibbo-assetgen --icons DIR NAME: draws the desktop icon, DIR/NxN/apps/NAME.png.
// zibbo-assetgen --page-icons DIR: the web page's icons, DIR/icon-192.png,
// DIR/icon-512.png and DIR/icon-maskable.png.
// zibbo-assetgen --window-icon FILE: the same icon at kWindowIconSize for the
// game window, as raw 0xAARRGGBB pixels in little-endian order.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "AppIcon.h"
#include "AssetListCheck.h"
#include "BmpWriter.h"
#include "Pictures.h"
#include "Sounds.h"
#include "WavWriter.h"

namespace {

void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> LittleEndian(const std::vector<std::uint32_t>& pixels) {
  std::vector<std::uint8_t> bytes;
  for (std::uint32_t pixel : pixels)
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(pixel >> shift));
  return bytes;
}

int Icons(const std::function<void()>& write) {
  try {
    write();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zibbo-assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--icons") return Icons([&] { WriteAppIcons(argv[2], argv[3]); });
  if (argc == 3 && std::string_view(argv[1]) == "--page-icons") return Icons([&] { WritePageIcons(argv[2]); });
  if (argc == 3 && std::string_view(argv[1]) == "--window-icon")
    return Icons([&] { WriteFile(argv[2], LittleEndian(DrawAppIcon(kWindowIconSize))); });
  const bool forPage = argc == 3 && std::string_view(argv[1]) == "--page";
  if (argc != 2 && !forPage) {
    std::fprintf(stderr, "usage: %s [--page] OUTDIR | --icons DIR NAME | --page-icons DIR | --window-icon FILE\n", argv[0]);
    return 2;
  }
  const std::filesystem::path outDir = argv[argc - 1];
  try {
    const std::function<std::vector<GeneratedPicture>()> groups[] = {
        StreetPictures, SkylinePictures, RoadsidePictures, PlayerShipPictures, EnemyPictures, BossPictures,
        ExplosionPictures, ShotPictures, TilePictures, TitlePictures, LevelSignPictures, MenuGlyphs};
    AssetListCheck check;
    for (const auto& group : groups)
      for (const GeneratedPicture& picture : group()) {
        check.Made(picture);
        WriteFile(outDir / picture.path, EncodeBmp(picture));
      }
    for (const GeneratedSound& sound : SoundEffects()) {
      check.Made(sound);
      WriteFile(outDir / sound.path, EncodeWav(sound));
    }
    GeneratedSound music = Music();
    check.Made(music);
    if (forPage) music.samples.clear();
    WriteFile(outDir / music.path, EncodeWav(music));
    check.Finish();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zibbo-assetgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
