#include "backends/sdl/MenuStyle.h"

#include <imgui.h>

namespace {

constexpr int kFontPixelsPerEm = 11;
// Above and below the captions in the bar, at scale 1.
constexpr int kBarPadding = 3;

ImVec4 Grey(int level) { return ImVec4(level / 255.0f, level / 255.0f, level / 255.0f, 1.0f); }

}  // namespace

SizedFace MenuFace(FontFace face, int scale) { return {face, kFontPixelsPerEm * scale}; }

int MenuBarHeight(int scale) {
  return FontRasterizer::Shared().Metrics(MenuFace(FontFace::Regular, scale)).Height() + 2 * kBarPadding * scale;
}

void ApplyMenuStyle(int scale) {
  ImGuiStyle& style = ImGui::GetStyle();
  ImGui::StyleColorsLight(&style);
  style.WindowRounding = style.PopupRounding = style.FrameRounding = 0.0f;
  // The menus draw their own frames, on whole pixels.
  style.WindowBorderSize = style.PopupBorderSize = 0.0f;
  style.FramePadding = ImVec2(6.0f, float(kBarPadding));
  style.ItemSpacing = ImVec2(8.0f, 6.0f);
  // Above the first item, room for a checked picture's frame inside the
  // menu's edge: the picture is taller than the caption beside it.
  style.WindowPadding = ImVec2(4.0f, 5.0f);
  style.ScaleAllSizes(float(scale));
  // Hard pixel edges, as a 90s menu had; smoothed lines also leave seams in
  // SDL's software rasteriser.
  style.AntiAliasedLines = style.AntiAliasedLinesUseTex = style.AntiAliasedFill = false;

  // clBtnFace and the classic 3D shades.
  ImVec4* colours = style.Colors;
  colours[ImGuiCol_Text] = Grey(0);
  colours[ImGuiCol_MenuBarBg] = colours[ImGuiCol_PopupBg] = colours[ImGuiCol_WindowBg] = Grey(212);
  colours[ImGuiCol_Border] = Grey(128);
  colours[ImGuiCol_Separator] = Grey(128);
}
