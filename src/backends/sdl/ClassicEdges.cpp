#include "backends/sdl/ClassicEdges.h"

void FillPixels(ImDrawList& list, float x, float y, float width, float height, ImU32 colour) {
  list.AddRectFilled(ImVec2(x, y), ImVec2(x + width, y + height), colour);
}

void DrawEdgeRing(ImDrawList& list, ImVec2 min, ImVec2 max, float pixel, ImU32 topLeft, ImU32 bottomRight) {
  const float width = max.x - min.x, height = max.y - min.y;
  FillPixels(list, min.x, min.y, width, pixel, topLeft);
  FillPixels(list, min.x, min.y, pixel, height, topLeft);
  // Drawn last, the dark sides take the corners they share with the light ones.
  FillPixels(list, min.x, max.y - pixel, width, pixel, bottomRight);
  FillPixels(list, max.x - pixel, min.y, pixel, height, bottomRight);
}
