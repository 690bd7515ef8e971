#include <array>
#include <string>

#include "assets/Catalogue.h"
#include "assets/EmbeddedAssets.h"

namespace {

struct WaveEntry {
  const char* name;
  bool looped;
};

constexpr std::array<WaveEntry, 9> kWaves{{
    {"SceneMov", false},
    {"Explosion", false},
    {"kan!!", false},
    {"music", true},
    {"bossdead", false},
    {"fire", false},
    {"shotgun", false},
    {"god", false},
    {"elec", false},
}};

}  // namespace

void LoadWaves(TDXWaveList& list) {
  list.Items.clear();
  list.Items.reserve(kWaves.size());
  for (const WaveEntry& entry : kWaves) {
    TWaveCollectionItem& item = list.Items.emplace_back();
    item.Name = entry.name;
    item.Looped = entry.looped;
    item.MaxPlayingCount = 0;
    item.Wave = EmbeddedFileData(std::string("sounds/") + entry.name + ".wav");
  }
}
