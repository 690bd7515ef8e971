#pragma once
#include "replay/Script.h"

// The names by which a script (replay/Script.h) may click the game's menu
// items and the loading screen's controls, and set the options dialog's lines.
ScriptNames GameScriptNames();

// The menu item that ends the game; a recording writes it for a window
// closed or a session ended.
inline constexpr const char* kGameExitItem = "GameExit";
