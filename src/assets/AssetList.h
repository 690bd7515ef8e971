#pragma once
#include <cstdint>
#include <span>
#include <string_view>

// Every picture and sound the generator makes, as src/assets/AssetList.txt
// lists them, in its order.

// A sprite stands on its key colour in every frame; scenery may run solid
// to its edges.
enum class PictureUse { Sprite, Scenery, Other };

struct ListedPicture {
  std::string_view path;  // below the generator's output folder, e.g. "images/cadde.bmp"
  int width, height;
  int bits;  // 4, 8 or 24
  bool rle;  // RLE8 encoded
  int frameWidth, frameHeight;
  std::uint32_t key;  // 0xRRGGBB; 0 when none is listed
  bool keyed;         // pixels of the key colour are transparent
  PictureUse use;
};

struct ListedSound {
  std::string_view path;  // e.g. "sounds/kan!!.wav"
  int channels, rate, bits;
  std::uint32_t dataBytes;
  bool looped;
};

std::span<const ListedPicture> ListedPictures();
std::span<const ListedSound> ListedSounds();

// The name a list gives a file: its path without folder and extension.
std::string_view ListedName(std::string_view path);
