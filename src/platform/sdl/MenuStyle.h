#pragma once

// The look of the game window's menu bar: Liberation Sans with the Turkish
// letters, grey bar and menus like the original's Windows menus. Sizes grow
// with the window's scale. Needs the ImGui context to be current. Returns the
// height of the menu bar in window pixels.
int ApplyMenuStyle(int scale);
