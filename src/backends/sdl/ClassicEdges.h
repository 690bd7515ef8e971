#pragma once
#include <imgui.h>

// The shades of Windows 98's 3D look, over the menus' face colour.
namespace classic {
inline constexpr ImU32 kFace = IM_COL32(212, 212, 212, 255);
inline constexpr ImU32 kHighlight = IM_COL32(255, 255, 255, 255);
inline constexpr ImU32 kShadow = IM_COL32(128, 128, 128, 255);
inline constexpr ImU32 kDarkShadow = IM_COL32(0, 0, 0, 255);
// Under a checked menu item's picture, pressed in.
inline constexpr ImU32 kPressedFace = IM_COL32(232, 232, 232, 255);
}  // namespace classic

// A rectangle filled on whole window pixels, left-top corner and size.
void FillPixels(ImDrawList& list, float x, float y, float width, float height, ImU32 colour);

// One ring of a 3D edge, `pixel` wide, just inside the box from min to max:
// the top and left sides in one shade, the bottom and right in another.
void DrawEdgeRing(ImDrawList& list, ImVec2 min, ImVec2 max, float pixel, ImU32 topLeft, ImU32 bottomRight);
