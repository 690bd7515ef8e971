#include <array>
#include <string>

#include "assets/Catalogue.h"
#include "assets/EmbeddedAssets.h"

namespace {

struct ImageEntry {
  const char* name;
  int patternWidth, patternHeight;
  bool transparent;
  std::uint32_t transparentColor;  // Windows colour: red in the low byte
};

constexpr std::uint32_t clAqua = 0xFFFF00, clFuchsia = 0xFF00FF, clWhite = 0xFFFFFF, clBlack = 0, clRed = 0x0000FF;

// List order matters: the colour table is built from it.
constexpr std::array<ImageEntry, 23> kImages{{
    {"cadde", 640, 480, true, clAqua},
    {"Enemy-disk", 51, 124, true, clFuchsia},
    {"Enemy-Attacker", 90, 130, true, clFuchsia},
    {"boss", 151, 126, true, clFuchsia},
    {"Bounce", 19, 5, true, clBlack},
    {"Explosion", 48, 32, true, clBlack},
    {"Machine", 99, 130, true, clWhite},
    {"Logo", 315, 78, true, clWhite},
    {"trf", 48, 202, true, clWhite},
    {"tree", 143, 360, true, 16777092},
    {"sun", 147, 60, true, clRed},
    {"bck", 1608, 121, true, clRed},
    {"bounce2", 19, 5, true, clBlack},
    {"bounceh", 600, 67, true, clFuchsia},
    {"Burn", 65, 82, true, clFuchsia},
    {"boss2", 299, 120, true, clFuchsia},
    {"steel", 128, 128, false, 9145227},
    {"scape", 128, 128, true, 1054736},
    {"enemyv", 90, 125, true, clFuchsia},
    {"butted", 334, 164, true, clFuchsia},
    {"plive", 28, 32, true, clFuchsia},
    {"shock", 102, 129, true, 16187631},
    {"elec", 300, 33, true, clFuchsia},
}};

}  // namespace

void LoadImages(TDXImageList& list) {
  list.Items.clear();
  list.Items.reserve(kImages.size());
  for (const ImageEntry& entry : kImages) {
    TPictureCollectionItem& item = list.Items.emplace_back();
    item.Name = entry.name;
    item.PatternWidth = entry.patternWidth;
    item.PatternHeight = entry.patternHeight;
    item.Transparent = entry.transparent;
    item.TransparentColor = entry.transparentColor;
    item.LoadPicture(EmbeddedFileData(std::string("images/") + entry.name + ".bmp"));
  }
}
