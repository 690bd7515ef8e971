#pragma once
#include <imgui.h>

class ImGuiLayer;

// The parts of a Windows 98 dialog window that message boxes and dialogs
// share, in window pixels; measures are at scale 1 and grow with it.
inline constexpr int kClassicFrame = 3;  // two rings of 3D edge and a pixel of face
inline constexpr int kClassicCaptionHeight = 18;
inline constexpr int kClassicButtonWidth = 75, kClassicButtonHeight = 23;

// An ImGui window of exactly that place and size, above the menu bar, with
// the raised frame and the caption bar drawn; its draw list. Every
// BeginClassicWindow has its EndClassicWindow.
ImDrawList& BeginClassicWindow(const char* id, ImVec2 at, ImVec2 size, ImGuiLayer& layer, const char* caption);
void EndClassicWindow();
// The raised frame round the whole window, from min to max.
void DrawWindowFrame(ImDrawList& list, ImVec2 min, ImVec2 max, float pixel);
// The caption bar, blue shading to light blue, its text bold and white.
void DrawCaptionBar(ImDrawList& list, ImVec2 at, float width, ImGuiLayer& layer, const char* caption);
// A push button: with the focus it has a black ring round its raised edges
// and a dotted rectangle inside; pressed, it sinks flat and its label moves
// a pixel down and right. True when it was clicked.
bool DrawClassicButton(ImDrawList& list, ImVec2 at, ImVec2 size, int scale, const char* id, const char* label,
                       bool focused);
// The focus rectangle: every other pixel of its border.
void DrawDottedRing(ImDrawList& list, ImVec2 min, ImVec2 max, float pixel);
