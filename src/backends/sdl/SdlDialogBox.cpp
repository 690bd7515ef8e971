/*
 * Draws a dialog's controls by hand on an ImGui draw list and collects the clicks on them. Draw
 * centres the window, turns each control's place into window pixels and passes it to DrawControl,
 * which picks the helpers for its kind. A click is not acted on while drawing: DrawControl notes
 * the control in clicked_, and TakeClick hands it over once and clears it. What the helpers call
 * pixel is one pixel of the unscaled design, so edges and gaps grow with the window's scale.
 */
#include "backends/sdl/SdlDialogBox.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "backends/sdl/ClassicEdges.h"
#include "backends/sdl/ClassicWindow.h"
#include "backends/sdl/ImGuiLayer.h"

namespace {

constexpr int kBoxSize = 13;   // a check box's square
constexpr int kCaptionGap = 4;  // between a check box and its caption
constexpr ImU32 kText = IM_COL32(0, 0, 0, 255), kField = IM_COL32(255, 255, 255, 255);
constexpr ImU32 kTaking = IM_COL32(0, 0, 128, 255);

ImVec2 Offset(const ImVec2& at, float dx, float dy) { return ImVec2(at.x + dx, at.y + dy); }

// Centres a line of text in the height, rounded down to a whole pixel: a 13 pixel font in a height
// of 20 starts 3 below at.y, not 3.5.
float TextTop(const ImVec2& at, float height) { return std::floor(at.y + (height - ImGui::GetFontSize()) / 2); }

// Grey and embossed, as Windows wrote the caption of a disabled control.
void DrawCaption(ImDrawList& list, const ImVec2& at, const std::string& text, bool enabled, float pixel) {
  if (enabled) {
    list.AddText(at, kText, text.c_str());
    return;
  }
  // The light copy goes first, one pixel down and right, so that the shadow-coloured text lies on
  // top of it.
  list.AddText(Offset(at, pixel, pixel), classic::kHighlight, text.c_str());
  list.AddText(at, classic::kShadow, text.c_str());
}

// Two rings sunk into the face: a field or a check box's square.
void DrawSunken(ImDrawList& list, const ImVec2& min, const ImVec2& max, float pixel, ImU32 inside) {
  FillPixels(list, min.x, min.y, max.x - min.x, max.y - min.y, inside);
  DrawEdgeRing(list, min, max, pixel, classic::kShadow, classic::kHighlight);
  DrawEdgeRing(list, Offset(min, pixel, pixel), Offset(max, -pixel, -pixel), pixel, classic::kDarkShadow, classic::kFace);
}

void DrawTick(ImDrawList& list, const ImVec2& box, float pixel) {
  // Seven columns of three pixels, down to the middle and up again.
  constexpr int kDrop[] = {2, 3, 4, 3, 2, 1, 0};
  // The first column starts at row 5 of the square, the third at row 7 and the last at row 3, so
  // the tick covers columns and rows 3 to 9 of the 13.
  for (int column = 0; column < 7; ++column)
    FillPixels(list, box.x + float(3 + column) * pixel, box.y + float(3 + kDrop[column]) * pixel, pixel, 3 * pixel, kText);
}

void DrawGroupBox(ImDrawList& list, const TControl& box, const ImVec2& at, const ImVec2& end, float pixel) {
  // The ring's top edge runs through the middle of the caption's line, not along the top of the
  // control.
  const float top = std::floor(at.y + ImGui::GetFontSize() / 2);
  // Two rings one pixel apart, dark then light, make the etched groove. The first ends a pixel
  // short so that the second still ends at the control's corner.
  DrawEdgeRing(list, ImVec2(at.x, top), Offset(end, -pixel, -pixel), pixel, classic::kShadow, classic::kShadow);
  DrawEdgeRing(list, ImVec2(at.x + pixel, top + pixel), end, pixel, classic::kHighlight, classic::kHighlight);
  const ImVec2 text = ImGui::CalcTextSize(box.Caption.c_str());
  const ImVec2 caption(at.x + 8 * pixel, at.y);
  // Painting the face over the ring, 2 pixels wider than the text on both sides, opens the gap
  // that the caption stands in.
  FillPixels(list, caption.x - 2 * pixel, at.y, text.x + 4 * pixel, text.y, classic::kFace);
  DrawCaption(list, caption, box.Caption, box.Enabled, pixel);
}

// A field right of its caption, from the control's FieldLeft on.
void DrawField(ImDrawList& list, const TControl& control, const ImVec2& at, const ImVec2& end, int fieldLeft,
               const std::string& text, bool taking, float pixel) {
  DrawCaption(list, ImVec2(at.x, TextTop(at, end.y - at.y)), control.Caption, control.Enabled, pixel);
  const ImVec2 field(at.x + float(fieldLeft) * pixel, at.y);
  DrawSunken(list, field, end, pixel, taking ? kTaking : kField);
  // Text too long for the field is cut off inside its sunken border.
  list.PushClipRect(Offset(field, 2 * pixel, 0), Offset(end, -2 * pixel, 0), true);
  list.AddText(ImVec2(field.x + 3 * pixel, TextTop(field, end.y - field.y)), taking ? kField : kText, text.c_str());
  list.PopClipRect();
}

// The small raised button at a list's right end, with its arrow.
void DrawListArrow(ImDrawList& list, const ImVec2& end, float height, float pixel) {
  // The button is a square, 4 pixels smaller than the list's height, inside the 2 pixel border: 17
  // for a height of 21 at scale 1.
  const ImVec2 min(end.x - height + 2 * pixel, end.y - height + 2 * pixel), max(end.x - 2 * pixel, end.y - 2 * pixel);
  FillPixels(list, min.x, min.y, max.x - min.x, max.y - min.y, classic::kFace);
  DrawEdgeRing(list, min, max, pixel, classic::kHighlight, classic::kDarkShadow);
  const float middle = std::floor((min.x + max.x) / 2), top = std::floor((min.y + max.y) / 2) - pixel;
  // Rows of 7, 5, 3 and 1 pixels, centred on the same column, make an arrow that points down.
  for (int row = 0; row < 4; ++row)
    FillPixels(list, middle - float(3 - row) * pixel, top + float(row) * pixel, float(2 * (3 - row) + 1) * pixel, pixel, kText);
}

}  // namespace

TControl* SdlDialogBox::TakeClick() { return std::exchange(clicked_, nullptr); }

void SdlDialogBox::Draw(ImGuiLayer& layer, int windowWidth, int windowHeight) {
  const int scale = layer.Scale();
  const float frame = float(kClassicFrame * scale);
  // A dialog larger than the window gets the window's size; its controls keep their own places and
  // sizes.
  const float width = std::min(float(windowWidth), float(dialog_.Width * scale));
  const float height = std::min(float(windowHeight), float(dialog_.Height * scale));
  const ImVec2 at(std::floor((float(windowWidth) - width) / 2), std::floor((float(windowHeight) - height) / 2));

  ImDrawList& list = BeginClassicWindow("##dialog", at, ImVec2(width, height), layer, dialog_.Caption.c_str());
  // Controls count their places from here, inside the frame and below the caption bar.
  const ImVec2 client = Offset(at, frame, frame + float(kClassicCaptionHeight * scale));
  for (TControl* control : dialog_.Controls) {
    ImVec2 place = Offset(client, float(control->Left * scale), float(control->Top * scale));
    // A control with a parent counts its place from the parent's corner; one level is added.
    if (control->Parent) place = Offset(place, float(control->Parent->Left * scale), float(control->Parent->Top * scale));
    // The controls share the labels "##control" and "##button", so the control's address is what
    // keeps their ImGui IDs apart.
    ImGui::PushID(control);
    DrawControl(list, *control, place, scale);
    ImGui::PopID();
  }
  EndClassicWindow();
}

void SdlDialogBox::DrawControl(ImDrawList& list, const TControl& control, const ImVec2& at, int scale) {
  const float pixel = float(scale);
  const ImVec2 size(float(control.Width * scale), float(control.Height * scale));
  const ImVec2 end = Offset(at, size.x, size.y);
  const bool focused = dialog_.Focused() == &control;
  TControl& clickable = const_cast<TControl&>(control);
  auto clickArea = [&] {
    ImGui::SetCursorScreenPos(at);
    // The button takes its area even when the control is disabled, but the click is then dropped.
    if (ImGui::InvisibleButton("##control", size) && control.Enabled) clicked_ = &clickable;
  };
  switch (control.Kind()) {
    case ControlKind::GroupBox:
      DrawGroupBox(list, control, at, end, pixel);
      break;
    case ControlKind::Button: {
      // Enter presses the focused button, else the default one, which
      // shows it by its black ring.
      const TControl* focus = dialog_.Focused();
      // With the focus on a check box the default button has the ring; once another button has the
      // focus, that one has it instead.
      const bool pressesEnter = focused || (&control == dialog_.DefaultButton && !(focus && focus->Kind() == ControlKind::Button));
      if (DrawClassicButton(list, at, size, scale, "##button", control.Caption.c_str(), pressesEnter && control.Enabled))
        clicked_ = &clickable;
      break;
    }
    case ControlKind::CheckBox: {
      clickArea();
      const auto& box = static_cast<const TCheckBox&>(control);
      const ImVec2 square(at.x, std::floor(at.y + (size.y - float(kBoxSize * scale)) / 2));
      DrawSunken(list, square, Offset(square, float(kBoxSize * scale), float(kBoxSize * scale)), pixel,
                 control.Enabled ? kField : classic::kFace);
      if (box.Checked) DrawTick(list, square, pixel);
      const ImVec2 caption(at.x + float((kBoxSize + kCaptionGap) * scale), TextTop(at, size.y));
      DrawCaption(list, caption, control.Caption, control.Enabled, pixel);
      if (focused) {
        const ImVec2 text = ImGui::CalcTextSize(control.Caption.c_str());
        DrawDottedRing(list, Offset(caption, -pixel, -pixel), Offset(caption, text.x + 2 * pixel, text.y + pixel), pixel);
      }
      break;
    }
    case ControlKind::ComboBox: {
      clickArea();
      const auto& combo = static_cast<const TComboBox&>(control);
      DrawField(list, control, at, end, combo.FieldLeft, combo.Text(), false, pixel);
      DrawListArrow(list, end, size.y, pixel);
      if (focused)
        DrawDottedRing(list, Offset(at, float(combo.FieldLeft * scale) + 2 * pixel, 2 * pixel),
                       Offset(end, -size.y, -2 * pixel), pixel);
      break;
    }
    case ControlKind::KeyField: {
      clickArea();
      const auto& field = static_cast<const KeyField&>(control);
      DrawField(list, control, at, end, field.FieldLeft, field.Text(), field.Taking(), pixel);
      // While the field is taking a key, its dark blue fill marks it and the ring is left out.
      if (focused && !field.Taking())
        DrawDottedRing(list, Offset(at, float(field.FieldLeft * scale) + 2 * pixel, 2 * pixel), Offset(end, -2 * pixel, -2 * pixel),
                       pixel);
      break;
    }
  }
}
