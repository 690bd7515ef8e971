/*
 * Draws Windows 98 style dialog windows with Dear ImGui. BeginClassicWindow opens a bare ImGui
 * window, paints its frame and caption bar and returns the draw list; the caller adds text and
 * buttons to that list, and EndClassicWindow closes the window. Edges and focus dots are filled
 * rectangles one scaled pixel thick, which keeps them sharp at larger scales, while ImGui handles
 * placement, text and clicks.
 */
#include "backends/sdl/ClassicWindow.h"

#include <cmath>

#include "backends/sdl/ClassicEdges.h"
#include "backends/sdl/ImGuiLayer.h"

namespace {

constexpr int kFocusInset = 4;
constexpr ImU32 kCaptionLeft = IM_COL32(0, 0, 128, 255), kCaptionRight = IM_COL32(16, 132, 208, 255);
constexpr ImU32 kCaptionText = IM_COL32(255, 255, 255, 255), kText = IM_COL32(0, 0, 0, 255);

ImVec2 Offset(const ImVec2& at, float dx, float dy) { return ImVec2(at.x + dx, at.y + dy); }

}  // namespace

ImDrawList& BeginClassicWindow(const char* id, ImVec2 at, ImVec2 size, ImGuiLayer& layer, const char* caption) {
  const float pixel = float(layer.Scale()), frame = float(kClassicFrame * layer.Scale());
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(size);
  // Above the menu bar, whatever was clicked last.
  ImGui::SetNextWindowFocus();
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin(id, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  DrawWindowFrame(list, at, Offset(at, size.x, size.y), pixel);
  // The caption fits inside the frame on both sides: at scale 2 the frame is 6 pixels, so a window
  // 300 wide gets a bar 288 wide.
  DrawCaptionBar(list, Offset(at, frame, frame), size.x - 2 * frame, layer, caption);
  return list;
}

// Closes the window before popping the padding pushed ahead of it; without both, ImGui's window
// and style stacks stay unbalanced.
void EndClassicWindow() {
  ImGui::End();
  ImGui::PopStyleVar();
}

void DrawWindowFrame(ImDrawList& list, ImVec2 min, ImVec2 max, float pixel) {
  DrawEdgeRing(list, min, max, pixel, classic::kFace, classic::kDarkShadow);
  DrawEdgeRing(list, Offset(min, pixel, pixel), Offset(max, -pixel, -pixel), pixel, classic::kHighlight,
               classic::kShadow);
}

void DrawCaptionBar(ImDrawList& list, ImVec2 at, float width, ImGuiLayer& layer, const char* caption) {
  const float height = float(kClassicCaptionHeight * layer.Scale()), pixel = float(layer.Scale());
  const ImVec2 end = Offset(at, width, height);
  // The corner colours run clockwise from the top left, so the shading goes from left to right
  // only.
  list.AddRectFilledMultiColor(at, end, kCaptionLeft, kCaptionRight, kCaptionRight, kCaptionLeft);
  ImGui::PushFont(layer.BoldFont());
  // A caption too long for the bar is cut off two scaled pixels before its right end.
  list.PushClipRect(at, Offset(end, -2 * pixel, 0), true);
  list.AddText(Offset(at, 2 * pixel, std::floor((height - ImGui::GetFontSize()) / 2)), kCaptionText, caption);
  list.PopClipRect();
  ImGui::PopFont();
}

void DrawDottedRing(ImDrawList& list, ImVec2 min, ImVec2 max, float pixel) {
  for (float x = min.x; x < max.x; x += 2 * pixel) {
    FillPixels(list, x, min.y, pixel, pixel, kText);
    FillPixels(list, x, max.y - pixel, pixel, pixel, kText);
  }
  // The rows above already hold the corners, so the columns start two dots down and stop short of
  // the bottom row. In a 5 by 5 box with pixel 1, the rows have dots at x 0, 2 and 4, the columns
  // one at y 2.
  for (float y = min.y + 2 * pixel; y < max.y - pixel; y += 2 * pixel) {
    FillPixels(list, min.x, y, pixel, pixel, kText);
    FillPixels(list, max.x - pixel, y, pixel, pixel, kText);
  }
}

bool DrawClassicButton(ImDrawList& list, ImVec2 at, ImVec2 size, int scale, const char* id, const char* label,
                       bool focused) {
  const float pixel = float(scale);
  // The button's state decides how it is painted, so ImGui must handle it first.
  ImGui::SetCursorScreenPos(at);
  const bool clicked = ImGui::InvisibleButton(id, size);
  // Sliding off the button with the mouse held raises it again, and letting go there is no click.
  const bool pressed = ImGui::IsItemActive() && ImGui::IsItemHovered();

  const ImVec2 end = Offset(at, size.x, size.y);
  ImVec2 inside = at, insideEnd = end;
  // The focus ring takes the outermost pixel and the raised edges move in by one, so the button
  // keeps its size.
  if (focused) {
    DrawEdgeRing(list, at, end, pixel, classic::kDarkShadow, classic::kDarkShadow);
    inside = Offset(at, pixel, pixel);
    insideEnd = Offset(end, -pixel, -pixel);
  }
  if (pressed) {
    DrawEdgeRing(list, inside, insideEnd, pixel, classic::kShadow, classic::kShadow);
  } else {
    DrawEdgeRing(list, inside, insideEnd, pixel, classic::kHighlight, classic::kDarkShadow);
    DrawEdgeRing(list, Offset(inside, pixel, pixel), Offset(insideEnd, -pixel, -pixel), pixel, classic::kFace,
                 classic::kShadow);
  }
  const ImVec2 text = ImGui::CalcTextSize(label);
  const float shift = pressed ? pixel : 0.0f;
  list.AddText(ImVec2(std::floor(at.x + (size.x - text.x) / 2) + shift, std::floor(at.y + (size.y - text.y) / 2) + shift),
               kText, label);
  if (focused) {
    const float inset = float(kFocusInset * scale);
    DrawDottedRing(list, Offset(at, inset, inset), Offset(end, -inset, -inset), pixel);
  }
  return clicked;
}
