#pragma once
#include <string>

#include "scenes/Language.h"

class SceneHost;

// Scene 10's set-up: its scenery, and the page its last line names.
void GameEndStart(SceneHost& game);

// Scene 10, after the boss of level 4: a blinking "GAME END" and four yellow
// lines over the drifting texture of the scene's set-up. The first button
// ends the program.
void GameEndFrame(SceneHost& game);

// The fourth line, in language: where newer versions of the game can be found.
std::string GameEndWebLine(Language language, const std::string& address);
