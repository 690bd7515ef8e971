#pragma once
#include "text/FontRasterizer.h"

// The look of the game window's menus and message boxes: grey bar and
// menus like the original's Windows ones, their text in the game's own
// Liberation Sans. Sizes grow with the window's scale.

// MS Sans Serif 8 pt, the menu font of the time, is 11 pixels per em; at
// that size Liberation Sans has its cell, 13 pixels from ascent to descent.
SizedFace MenuFace(FontFace face, int scale);

// The menu bar's height in window pixels.
int MenuBarHeight(int scale);

// Sets ImGui's style; needs the ImGui context to be current.
void ApplyMenuStyle(int scale);
