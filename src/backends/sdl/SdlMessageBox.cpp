/*
 * Lays the box out afresh on every Draw, from the window's size, the scale and the measured text,
 * so it follows a resized window. Press and the button in Draw both end in dismissed_, which
 * nothing here clears: an answered box stays answered, and asking again takes a new object.
 */
#include "backends/sdl/SdlMessageBox.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "backends/sdl/ClassicWindow.h"
#include "backends/sdl/MenuStyle.h"

namespace {

// Windows 98's message box measures, in pixels at scale 1.
constexpr int kMargin = 12;  // left, right and above the text
constexpr int kButtonGap = 14;
constexpr int kBottomMargin = 11;
// Lines of about sixty characters, as Windows wrapped a box's text.
constexpr int kWrapEms = 34;
constexpr char kButtonLabel[] = "OK";

ImVec2 Offset(const ImVec2& at, float dx, float dy) { return ImVec2(at.x + dx, at.y + dy); }

}  // namespace

SdlMessageBox::SdlMessageBox(std::string caption, std::string text)
    : caption_(std::move(caption)), text_(std::move(text)) {}

void SdlMessageBox::Press(SDL_Scancode key) {
  if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_ESCAPE ||
      key == SDL_SCANCODE_SPACE)
    dismissed_ = true;
}

void SdlMessageBox::Draw(ImGuiLayer& layer, int windowWidth, int windowHeight) {
  const int scale = layer.Scale();
  const float frame = float(kClassicFrame * scale), margin = float(kMargin * scale);
  const float em = float(MenuFace(FontFace::Regular, scale).pixelsPerEm);
  const float sides = 2 * (frame + margin);
  // The lower bound of one em keeps the width positive in a very narrow window; ImGui takes a wrap
  // width of zero or less as no wrapping. With an em of 11 and room to spare, lines wrap at 34 *
  // 11 = 374 pixels.
  const float wrap = std::max(em, std::min(kWrapEms * em, float(windowWidth) - sides));
  const ImVec2 text = ImGui::CalcTextSize(text_.c_str(), nullptr, false, wrap);

  // Whatever does not fit in the window's height scrolls.
  const float fixedHeight =
      2 * frame + float((kClassicCaptionHeight + kMargin + kButtonGap + kClassicButtonHeight + kBottomMargin) * scale);
  // At least one line's height stays, even where the fixed parts alone fill the window; the box is
  // then taller than the window.
  const float textHeight = std::min(text.y, std::max(ImGui::GetFontSize(), float(windowHeight) - fixedHeight));
  const bool scrolls = textHeight < text.y;
  const float textWidth = text.x + (scrolls ? ImGui::GetStyle().ScrollbarSize : 0.0f);
  ImGui::PushFont(layer.BoldFont());
  const float captionWidth = ImGui::CalcTextSize(caption_.c_str()).x + 2 * margin;
  ImGui::PopFont();
  const float width = std::min(float(windowWidth), sides + std::max({textWidth, float(kClassicButtonWidth * scale), captionWidth}));
  const float height = fixedHeight + textHeight;
  // A box taller than the window starts at its top edge, so the caption stays in view and the
  // bottom runs over. Floor keeps odd differences on whole pixels: 101 spare pixels give 50.
  const ImVec2 at(std::floor(std::max(0.0f, (float(windowWidth) - width) / 2)),
                  std::floor(std::max(0.0f, (float(windowHeight) - height) / 2)));

  ImDrawList& list = BeginClassicWindow("##message", at, ImVec2(width, height), layer, caption_.c_str());
  const ImVec2 end = Offset(at, width, height);
  // Passes the wrap width, not the measured text width, so the lines break exactly where
  // textHeight assumed.
  DrawText(Offset(at, frame + margin, frame + float(kClassicCaptionHeight * scale) + margin), wrap, textHeight, scrolls);
  const ImVec2 button(std::floor(at.x + (width - float(kClassicButtonWidth * scale)) / 2),
                      end.y - frame - float((kBottomMargin + kClassicButtonHeight) * scale));
  const ImVec2 size(float(kClassicButtonWidth * scale), float(kClassicButtonHeight * scale));
  if (DrawClassicButton(list, button, size, scale, kButtonLabel, kButtonLabel, true)) dismissed_ = true;
  EndClassicWindow();
}

void SdlMessageBox::DrawText(const ImVec2& at, float width, float height, bool scrolls) const {
  ImGui::SetCursorScreenPos(at);
  const float scrollbar = scrolls ? ImGui::GetStyle().ScrollbarSize : 0.0f;
  ImGui::BeginChild("##text", ImVec2(width + scrollbar, height), false,
                    scrolls ? ImGuiWindowFlags_AlwaysVerticalScrollbar
                            : ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  // The child is wider than this by the scroll bar, so wrapped lines end before the bar.
  ImGui::PushTextWrapPos(width);
  ImGui::TextUnformatted(text_.data(), text_.data() + text_.size());
  ImGui::PopTextWrapPos();
  ImGui::EndChild();
}
