#include "platform/sdl/MenuStyle.h"

#include <imgui.h>

#include <cmath>

#include "platform/fonts/EmbeddedFonts.h"

namespace {

// MS Sans Serif 8 pt, the menu font of the time, is about 13 pixels from
// ascent to descent.
constexpr float kFontPixels = 13.0f;

ImVec4 Grey(int level) { return ImVec4(level / 255.0f, level / 255.0f, level / 255.0f, 1.0f); }

void LoadFont(float pixels) {
  // Latin-1 and Latin Extended-A: "Çıkış", "Göster" and every other letter
  // of Turkish.
  static const ImWchar kRanges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0};
  const auto file = EmbeddedFontFile(FontFace::Regular);
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;  // the bytes live in the program image
  config.PixelSnapH = true;
  ImGui::GetIO().Fonts->AddFontFromMemoryTTF(const_cast<std::uint8_t*>(file.data()), int(file.size()), pixels, &config,
                                             kRanges);
}

}  // namespace

int ApplyMenuStyle(int scale) {
  const float fontPixels = kFontPixels * float(scale);
  LoadFont(fontPixels);

  ImGuiStyle& style = ImGui::GetStyle();
  ImGui::StyleColorsLight(&style);
  style.WindowRounding = style.PopupRounding = style.FrameRounding = 0.0f;
  style.WindowBorderSize = 0.0f;
  style.PopupBorderSize = 1.0f;
  style.FramePadding = ImVec2(6.0f, 3.0f);
  style.ItemSpacing = ImVec2(8.0f, 6.0f);
  style.WindowPadding = ImVec2(4.0f, 3.0f);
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
  return int(std::lround(fontPixels + 2.0f * style.FramePadding.y));
}
