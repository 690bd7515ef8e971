/*
 * Turns one table include into two constant arrays by expanding it twice: each time the macro for
 * one kind emits an entry and the other emits nothing. The table's bare words are pasted onto a
 * prefix to name a constant, so an unknown word fails to compile. The returned spans view static
 * storage and stay valid throughout the run.
 */
#include "assets/AssetList.h"

namespace {

// The list's words, as the table include spells them.
constexpr bool kEncoding_plain = false, kEncoding_rle = true;
constexpr bool kTransparency_keyed = true, kTransparency_opaque = false;
constexpr bool kPlaying_once = false, kPlaying_looped = true;
constexpr PictureUse kUse_sprite = PictureUse::Sprite, kUse_scenery = PictureUse::Scenery, kUse_other = PictureUse::Other;

#define ZIBBO_PICTURE(path, width, height, bits, encoding, frameWidth, frameHeight, key, transparency, use) \
  ListedPicture{path, width, height, bits, kEncoding_##encoding, frameWidth, frameHeight, key,           \
                kTransparency_##transparency, kUse_##use},
#define ZIBBO_SOUND(path, channels, rate, bits, dataBytes, playing)
constexpr ListedPicture kPictures[] = {
#include "AssetListTable.inc"
};
#undef ZIBBO_PICTURE
#undef ZIBBO_SOUND

#define ZIBBO_PICTURE(path, width, height, bits, encoding, frameWidth, frameHeight, key, transparency, use)
#define ZIBBO_SOUND(path, channels, rate, bits, dataBytes, playing) \
  ListedSound{path, channels, rate, bits, dataBytes, kPlaying_##playing},
constexpr ListedSound kSounds[] = {
#include "AssetListTable.inc"
};
#undef ZIBBO_PICTURE
#undef ZIBBO_SOUND

}  // namespace

std::span<const ListedPicture> ListedPictures() { return kPictures; }
std::span<const ListedSound> ListedSounds() { return kSounds; }

// The folder goes first, so only a dot in the file name counts: "sounds/music.wav" gives "music",
// and a name without a dot stays whole. The result points into the caller's characters.
std::string_view ListedName(std::string_view path) {
  path.remove_prefix(path.find_last_of('/') + 1);  // npos + 1 is 0: no folder
  return path.substr(0, path.find_last_of('.'));
}
