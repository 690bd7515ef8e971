#pragma once
#include <string>

class TMainForm;

// Scene 10's set-up: its scenery, and the page its last line names.
void GameEndStart(TMainForm& form);

// Scene 10, after the boss of level 4: a blinking "GAME END" and four yellow
// lines over the drifting texture of the scene's set-up. The first button
// ends the program.
void GameEndFrame(TMainForm& form);

// The fourth line: where newer versions of the game can be found.
std::string GameEndWebLine(const std::string& address);
