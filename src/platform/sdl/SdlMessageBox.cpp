/*
 * Draws a modal-looking message box in the manner of Windows 98 inside the game window, using
 * ImGui only for input, text and scrolling. Draw runs once a frame: it measures the text and
 * caption, derives the box's size and place from them, then paints frame, caption, text and button
 * in that order. A click on the button and a key given to Press end in the same flag, dismissed_,
 * which nothing here clears again.
 */
#include "platform/sdl/SdlMessageBox.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/ClassicEdges.h"
#include "platform/sdl/MenuStyle.h"

namespace {

// Windows 98's dialog measures, in pixels at scale 1.
constexpr int kFrame = 3;  // two rings of 3D edge and a pixel of face
constexpr int kCaptionHeight = 18;
constexpr int kMargin = 12;  // left, right and above the text
constexpr int kButtonGap = 14;
constexpr int kButtonWidth = 75, kButtonHeight = 23;
constexpr int kBottomMargin = 11;
constexpr int kFocusInset = 4;
// Lines of about sixty characters, as Windows wrapped a box's text.
constexpr int kWrapEms = 34;

constexpr ImU32 kCaptionLeft = IM_COL32(0, 0, 128, 255), kCaptionRight = IM_COL32(16, 132, 208, 255);
constexpr ImU32 kCaptionText = IM_COL32(255, 255, 255, 255), kText = IM_COL32(0, 0, 0, 255);
constexpr char kButtonLabel[] = "OK";

ImVec2 Offset(const ImVec2& at, float dx, float dy) { return ImVec2(at.x + dx, at.y + dy); }

// The focus rectangle: every other pixel of its border.
void DrawDottedRing(ImDrawList& list, const ImVec2& min, const ImVec2& max, float pixel) {
  // Steps of two scaled pixels leave every other one blank. At scale 1 the button's ring is 67
  // pixels wide, so the dots fall on 0, 2 and so on to 66, both corners included.
  for (float x = min.x; x < max.x; x += 2 * pixel) {
    FillPixels(list, x, min.y, pixel, pixel, kText);
    FillPixels(list, x, max.y - pixel, pixel, pixel, kText);
  }
  // Starts two pixels down, since the rows above have drawn the corners. On the ring of 15 pixels'
  // height the dots fall on 2 to 12.
  for (float y = min.y + 2 * pixel; y < max.y - pixel; y += 2 * pixel) {
    FillPixels(list, min.x, y, pixel, pixel, kText);
    FillPixels(list, max.x - pixel, y, pixel, pixel, kText);
  }
}

}  // namespace

SdlMessageBox::SdlMessageBox(std::string caption, std::string text)
    : caption_(std::move(caption)), text_(std::move(text)) {}

// Return, either Enter, Escape and Space all dismiss the box, as it has a single button; other
// keys do nothing.
void SdlMessageBox::Press(SDL_Scancode key) {
  if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER || key == SDL_SCANCODE_ESCAPE ||
      key == SDL_SCANCODE_SPACE)
    dismissed_ = true;
}

void SdlMessageBox::Draw(ImGuiLayer& layer, int windowWidth, int windowHeight) {
  const int scale = layer.Scale();
  const float pixel = float(scale), frame = float(kFrame * scale), margin = float(kMargin * scale);
  const float em = float(MenuFace(FontFace::Regular, scale).pixelsPerEm);
  const float sides = 2 * (frame + margin);
  // At most 34 ems, less in a narrow window, but never under one em. With an em of 11 at scale 1
  // the limit is 374 pixels; a window 320 wide leaves 320 - 30 = 290.
  const float wrap = std::max(em, std::min(kWrapEms * em, float(windowWidth) - sides));
  const ImVec2 text = ImGui::CalcTextSize(text_.c_str(), nullptr, false, wrap);

  // Whatever does not fit in the window's height scrolls.
  const float fixedHeight =
      2 * frame + float((kCaptionHeight + kMargin + kButtonGap + kButtonHeight + kBottomMargin) * scale);
  // At scale 1 everything but the text takes 84 pixels, so a window 200 high leaves 116 for it.
  // One line of text is kept even when the window is too low for that.
  const float textHeight = std::min(text.y, std::max(ImGui::GetFontSize(), float(windowHeight) - fixedHeight));
  const bool scrolls = textHeight < text.y;
  const float textWidth = text.x + (scrolls ? ImGui::GetStyle().ScrollbarSize : 0.0f);
  ImGui::PushFont(layer.BoldFont());
  // Measured in the bold font, because DrawCaption draws with it; the regular font would give
  // another width.
  const float captionWidth = ImGui::CalcTextSize(caption_.c_str()).x + 2 * margin;
  ImGui::PopFont();
  // The widest of text, button and caption decides, up to the window's width. A longer caption is
  // clipped by DrawCaption.
  const float width = std::min(float(windowWidth), sides + std::max({textWidth, float(kButtonWidth * scale), captionWidth}));
  const float height = fixedHeight + textHeight;
  // Whole pixels keep the edges sharp, and the lower limit of zero keeps the top left corner in
  // view when the box is larger than the window.
  const ImVec2 at(std::floor(std::max(0.0f, (float(windowWidth) - width) / 2)),
                  std::floor(std::max(0.0f, (float(windowHeight) - height) / 2)));

  // Position, size and focus apply to the next window begun, so they must be set before Begin.
  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(ImVec2(width, height));
  // Above the menu bar, whatever was clicked last.
  ImGui::SetNextWindowFocus();
  // Stays pushed until after End, so it covers the text's child window as well.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin("##message", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end = Offset(at, width, height);
  DrawEdgeRing(list, at, end, pixel, classic::kFace, classic::kDarkShadow);
  DrawEdgeRing(list, Offset(at, pixel, pixel), Offset(end, -pixel, -pixel), pixel, classic::kHighlight,
               classic::kShadow);
  DrawCaption(list, Offset(at, frame, frame), width - 2 * frame, layer);
  DrawText(Offset(at, frame + margin, frame + float(kCaptionHeight * scale) + margin), wrap, textHeight, scrolls);
  // Placed from the bottom edge upwards: at scale 1 its top lies 3 + 11 + 23 = 37 pixels above the
  // end of the box.
  const ImVec2 button(std::floor(at.x + (width - float(kButtonWidth * scale)) / 2),
                      end.y - frame - float((kBottomMargin + kButtonHeight) * scale));
  if (DrawButton(list, button, scale)) dismissed_ = true;
  ImGui::End();
  ImGui::PopStyleVar();
}

void SdlMessageBox::DrawCaption(ImDrawList& list, const ImVec2& at, float width, ImGuiLayer& layer) const {
  const float height = float(kCaptionHeight * layer.Scale()), pixel = float(layer.Scale());
  const ImVec2 end = Offset(at, width, height);
  // The corners go clockwise from the top left, so the colour changes from left to right only.
  list.AddRectFilledMultiColor(at, end, kCaptionLeft, kCaptionRight, kCaptionRight, kCaptionLeft);
  ImGui::PushFont(layer.BoldFont());
  // Cuts off a caption longer than the bar, two pixels before its right end.
  list.PushClipRect(at, Offset(end, -2 * pixel, 0), true);
  list.AddText(Offset(at, 2 * pixel, std::floor((height - ImGui::GetFontSize()) / 2)), kCaptionText, caption_.c_str());
  list.PopClipRect();
  ImGui::PopFont();
}

void SdlMessageBox::DrawText(const ImVec2& at, float width, float height, bool scrolls) const {
  ImGui::SetCursorScreenPos(at);
  const float scrollbar = scrolls ? ImGui::GetStyle().ScrollbarSize : 0.0f;
  // The scrollbar's width is added to the wrap width, not taken from it. The lines then break just
  // where Draw measured them, and the height it worked out stays right.
  ImGui::BeginChild("##text", ImVec2(width + scrollbar, height), false,
                    scrolls ? ImGuiWindowFlags_AlwaysVerticalScrollbar
                            : ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PushTextWrapPos(width);
  ImGui::TextUnformatted(text_.data(), text_.data() + text_.size());
  ImGui::PopTextWrapPos();
  ImGui::EndChild();
}

// The default button, with the focus: a black ring round its raised edges
// and a dotted rectangle inside; pressed, it sinks flat and its label moves
// a pixel down and right. True when it was clicked.
bool SdlMessageBox::DrawButton(ImDrawList& list, const ImVec2& at, int scale) const {
  const float pixel = float(scale);
  const ImVec2 size(float(kButtonWidth * scale), float(kButtonHeight * scale));
  ImGui::SetCursorScreenPos(at);
  // ImGui handles the click on an invisible area first, so the face painted below already shows
  // this frame's state. It reports a click when the mouse button is released over the area.
  const bool clicked = ImGui::InvisibleButton(kButtonLabel, size);
  // Dragging off the button with the mouse held raises it again; coming back sinks it.
  const bool pressed = ImGui::IsItemActive() && ImGui::IsItemHovered();

  const ImVec2 end = Offset(at, size.x, size.y);
  DrawEdgeRing(list, at, end, pixel, classic::kDarkShadow, classic::kDarkShadow);
  const ImVec2 inside = Offset(at, pixel, pixel), insideEnd = Offset(end, -pixel, -pixel);
  if (pressed) {
    DrawEdgeRing(list, inside, insideEnd, pixel, classic::kShadow, classic::kShadow);
  } else {
    DrawEdgeRing(list, inside, insideEnd, pixel, classic::kHighlight, classic::kDarkShadow);
    DrawEdgeRing(list, Offset(inside, pixel, pixel), Offset(insideEnd, -pixel, -pixel), pixel, classic::kFace,
                 classic::kShadow);
  }
  const ImVec2 label = ImGui::CalcTextSize(kButtonLabel);
  const float shift = pressed ? pixel : 0.0f;
  list.AddText(ImVec2(std::floor(at.x + (size.x - label.x) / 2) + shift, std::floor(at.y + (size.y - label.y) / 2) + shift),
               kText, kButtonLabel);
  const float inset = float(kFocusInset * scale);
  DrawDottedRing(list, Offset(at, inset, inset), Offset(end, -inset, -inset), pixel);
  return clicked;
}
