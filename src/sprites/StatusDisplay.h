#pragma once
#include <cstdint>

#include "components/TCanvas.h"
#include "components/TDXImageList.h"

// The status display of the level scenes, drawn over the playfield: the
// score, the god-mode mark, the weapon's name and one life icon per life
// left, from GodMode, Weapon and Lives. The canvas keeps the last font set
// here, and the level's own texts rely on that.
void DrawStatus(TCanvas& canvas, const TPictureCollectionItem& lifeIcon, std::int32_t score);
