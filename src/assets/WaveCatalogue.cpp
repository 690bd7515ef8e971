#include <string>

#include "assets/AssetList.h"
#include "assets/Catalogue.h"
#include "assets/EmbeddedAssets.h"

// The sound list is the asset list's sounds, in its order.
void LoadWaves(TDXWaveList& list) {
  list.Items.clear();
  for (const ListedSound& sound : ListedSounds()) {
    TWaveCollectionItem& item = list.Items.emplace_back();
    item.Name = std::string(ListedName(sound.path));
    item.Looped = sound.looped;
    item.MaxPlayingCount = 0;
    item.Wave = EmbeddedFileData(sound.path);
  }
}
