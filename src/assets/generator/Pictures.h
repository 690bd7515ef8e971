#pragma once
#include <string_view>
#include <vector>

#include "GeneratedPicture.h"

// The pictures, by group. Each has exactly the size, format, frame layout
// and key colour the game's image list expects.
std::vector<GeneratedPicture> StreetPictures();    // cadde
std::vector<GeneratedPicture> SkylinePictures();   // bck, sun
std::vector<GeneratedPicture> RoadsidePictures();  // trf, tree
std::vector<GeneratedPicture> PlayerShipPictures();  // Machine, plive
std::vector<GeneratedPicture> EnemyPictures();     // Enemy-disk, Enemy-Attacker, enemyv
std::vector<GeneratedPicture> BossPictures();      // boss, boss2
std::vector<GeneratedPicture> ExplosionPictures();  // Explosion, Burn, shock
std::vector<GeneratedPicture> ShotPictures();      // Bounce, bounce2, bounceh, elec
std::vector<GeneratedPicture> TilePictures();      // steel, scape
std::vector<GeneratedPicture> TitlePictures();     // Logo, loading.bmp
std::vector<GeneratedPicture> LevelSignPictures();  // butted
std::vector<GeneratedPicture> MenuGlyphs();        // glyphs/*.bmp

// An entry of the image list, drawn in master-palette entries.
GeneratedPicture ListImage(std::string_view name, BmpFormat format, Canvas canvas,
                           const ColourTable& colours = MasterPalette());
