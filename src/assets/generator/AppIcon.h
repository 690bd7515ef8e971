#pragma once
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

// The desktop icon: the player's ship over a dusk tile with rounded
// corners, as size x size pixels 0xAARRGGBB (clear outside the tile).
// Drawn four times larger in the game's palette and averaged down, so the
// small sizes keep smooth edges.
std::vector<std::uint32_t> DrawAppIcon(int size);
// The same ship on a tile that fills the whole square, kept inside its
// middle 80 % circle: what a launcher may crop to any shape ("maskable").
std::vector<std::uint32_t> DrawMaskableAppIcon(int size);

// The sizes of the usual hicolor icon folders.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};
// The size the game window's own icon is embedded at: window managers scale
// it for the title bar and the task switcher.
inline constexpr int kWindowIconSize = 64;

// Writes the icon at every size as DIR/NxN/apps/NAME.png, the layout of a
// hicolor icon theme folder.
void WriteAppIcons(const std::filesystem::path& dir, std::string_view name);
// Writes the web page's icons: DIR/icon-192.png and DIR/icon-512.png, and
// DIR/icon-maskable.png at 512 pixels.
void WritePageIcons(const std::filesystem::path& dir);
