#pragma once
#include <cstdint>
#include <string>

class SceneHost;

// Scenes 4, 6 and 8, before levels 2, 3 and 4: "Entering Level N" over
// black, with a blinking "Level N Clear " in scenes 4 and 8 and the still
// picture of scene 6 (its layer comes from the scene's set-up). The first
// button starts the level. They also stand between a lost ship and the
// restart of levels 2 to 4, which shows no cleared level.
void EnteringLevel2Frame(SceneHost& game);
void EnteringLevel3Frame(SceneHost& game);
void EnteringLevel4Frame(SceneHost& game);

// The blinking line of scenes 4 and 8; it names Level, the level just
// cleared, or the one being restarted after a lost ship.
std::string LevelClearText(int level);
