/*
 * Holds the generator's output against the asset list and throws at the first difference. Each
 * Made call looks its file up by path, notes it as made and compares the format; Finish then looks
 * for listed files that never came, so it belongs after the last Made.
 */
#include "AssetListCheck.h"

#include <stdexcept>

#include "assets/AssetList.h"

namespace {

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  throw std::runtime_error(path + ": " + what + " (src/assets/AssetList.txt)");
}

int BitsOf(BmpFormat format) {
  switch (format) {
    case BmpFormat::Indexed4: return 4;
    case BmpFormat::Indexed8:
    case BmpFormat::Rle8: return 8;
    case BmpFormat::Rgb24: return 24;
  }
  return 0;
}

}  // namespace

void AssetListCheck::Once(const std::string& path) {
  // Pictures and sounds share this set, so a path can be used only once across both.
  if (!made_.insert(path).second) Fail(path, "made twice");
}

void AssetListCheck::Made(const GeneratedPicture& picture) {
  for (const ListedPicture& listed : ListedPictures()) {
    if (listed.path != picture.path) continue;
    Once(picture.path);
    if (picture.canvas.Width() != listed.width || picture.canvas.Height() != listed.height)
      Fail(picture.path, "drawn " + std::to_string(picture.canvas.Width()) + " x " +
                             std::to_string(picture.canvas.Height()) + ", listed " + std::to_string(listed.width) +
                             " x " + std::to_string(listed.height));
    // Bits alone can't tell Indexed8 from Rle8, as both give 8, so the encoding is compared
    // separately.
    if (BitsOf(picture.format) != listed.bits || (picture.format == BmpFormat::Rle8) != listed.rle)
      Fail(picture.path, "written in another format than listed");
    return;
  }
  // Reached only when no listed path matched, since a match returns or throws inside the loop.
  Fail(picture.path, "made but not listed");
}

void AssetListCheck::Made(const GeneratedSound& sound) {
  for (const ListedSound& listed : ListedSounds()) {
    if (listed.path != sound.path) continue;
    Once(sound.path);
    if (sound.channels != listed.channels || sound.sampleRate != listed.rate || sound.bitsPerSample != listed.bits)
      Fail(sound.path, "made in another format than listed");
    // The channel count isn't multiplied in, so samples must hold the values of all channels: 1000
    // values of 16 bits make 2000 bytes.
    const std::size_t dataBytes = sound.samples.size() * std::size_t(sound.bitsPerSample / 8);
    if (dataBytes != listed.dataBytes)
      Fail(sound.path, std::to_string(dataBytes) + " bytes of samples, listed " + std::to_string(listed.dataBytes));
    return;
  }
  Fail(sound.path, "made but not listed");
}

void AssetListCheck::Finish() const {
  for (const ListedPicture& listed : ListedPictures())
    if (!made_.count(std::string(listed.path))) Fail(std::string(listed.path), "listed but not made");
  for (const ListedSound& listed : ListedSounds())
    if (!made_.count(std::string(listed.path))) Fail(std::string(listed.path), "listed but not made");
}
