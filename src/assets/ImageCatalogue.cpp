#include <string>

#include "assets/AssetList.h"
#include "assets/Catalogue.h"
#include "assets/EmbeddedAssets.h"

namespace {

// The list gives colours as 0xRRGGBB; the image list holds Windows colours,
// red in the low byte.
std::uint32_t ColorRefOf(std::uint32_t rgb) { return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF); }

}  // namespace

// The image list is the asset list's pictures below images/, in its order.
void LoadImages(TDXImageList& list) {
  list.Items.clear();
  for (const ListedPicture& picture : ListedPictures()) {
    if (!picture.path.starts_with("images/")) continue;
    TPictureCollectionItem& item = list.Items.emplace_back();
    item.Name = std::string(ListedName(picture.path));
    item.PatternWidth = picture.frameWidth;
    item.PatternHeight = picture.frameHeight;
    item.Transparent = picture.keyed;
    item.TransparentColor = ColorRefOf(picture.key);
    item.LoadPicture(EmbeddedFileData(picture.path));
  }
}
