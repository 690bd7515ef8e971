/*
 * Draws a two-button bar with ImGui over the foot of the picture and turns presses on it into
 * virtual-key events. Draw works out the opacity from the clock, lays out the bar, draws both
 * buttons and queues their keys in keys_, which TakeKeys hands over and empties. The pause button
 * leaves paused_ alone: it queues F3, and its look changes only once ShowPaused is called. Stir
 * restarts the clock of the fade, as Show and ShowPaused do through it.
 */
#include "backends/sdl/SdlWatchBar.h"

#include <SDL_timer.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "backends/sdl/ClassicEdges.h"
#include "backends/sdl/ClassicWindow.h"
#include "platform/VirtualKeys.h"

namespace {

// Measures at scale 1, in window pixels.
constexpr int kButtonWidth = 36;
constexpr int kPadding = 4;      // round the buttons, and between them
constexpr int kAboveFoot = 8;    // from the bar to the picture's foot
constexpr int kSymbol = 9;       // a symbol's height
constexpr std::uint32_t kUntouchedMs = 3000, kFadeMs = 600;

ImVec2 Offset(const ImVec2& at, float dx, float dy) { return ImVec2(at.x + dx, at.y + dy); }

// Scales only the alpha byte and keeps the colour bits: alpha 255 at opacity 0.5 gives 127.5,
// rounded to 128. The opacity must lie within 0 and 1, or the alpha no longer fits its byte.
ImU32 Faded(ImU32 colour, float opacity) {
  const auto alpha = static_cast<ImU32>(std::lround(float((colour >> IM_COL32_A_SHIFT) & 0xFF) * opacity));
  return (colour & ~IM_COL32_A_MASK) | (alpha << IM_COL32_A_SHIFT);
}

// A triangle pointing right, its left side at x, in the symbol's height.
void Triangle(ImDrawList& list, float x, float top, float pixel, ImU32 colour) {
  const float height = kSymbol * pixel;
  // With pixel at 1 the height is 9 and the width ceil(4.5) + 1 = 6; the offsets in DrawSymbol
  // centre the triangles by that width.
  list.AddTriangleFilled(ImVec2(x, top), ImVec2(x + std::ceil(height / 2) + pixel, top + height / 2),
                         ImVec2(x, top + height), colour);
}

enum class Symbol { Pause, Play, FastForward };

void DrawSymbol(ImDrawList& list, Symbol symbol, ImVec2 centre, float pixel, ImU32 colour) {
  const float top = std::floor(centre.y - kSymbol * pixel / 2);
  switch (symbol) {
    case Symbol::Pause:
      // Two bars 3 wide with a gap of 2: from -4 to -1 and from 1 to 4 about the centre.
      for (const float x : {centre.x - 4 * pixel, centre.x + pixel})
        FillPixels(list, std::floor(x), top, 3 * pixel, kSymbol * pixel, colour);
      break;
    case Symbol::Play:
      Triangle(list, std::floor(centre.x - 3 * pixel), top, pixel, colour);
      break;
    case Symbol::FastForward:
      Triangle(list, std::floor(centre.x - 6 * pixel), top, pixel, colour);
      Triangle(list, std::floor(centre.x), top, pixel, colour);
      break;
  }
}

// A toolbar's button: raised, or sunk while pressed or switched on. Its
// state as ImGui sees it: clicked, and held down.
std::pair<bool, bool> DrawButton(ImDrawList& list, ImVec2 at, ImVec2 size, float pixel, const char* id, Symbol symbol,
                                 bool on, float opacity) {
  ImGui::SetCursorScreenPos(at);
  const bool clicked = ImGui::InvisibleButton(id, size);
  const bool held = ImGui::IsItemActive();
  // An item stays active while the mouse button is down, even with the pointer moved off it. The
  // face therefore rises when the pointer leaves, yet held stays true until the release.
  const bool sunk = on || (held && ImGui::IsItemHovered());
  const ImVec2 end = Offset(at, size.x, size.y);
  FillPixels(list, at.x, at.y, size.x, size.y, Faded(on ? classic::kPressedFace : classic::kFace, opacity));
  if (sunk) {
    DrawEdgeRing(list, at, end, pixel, Faded(classic::kShadow, opacity), Faded(classic::kHighlight, opacity));
  } else {
    DrawEdgeRing(list, at, end, pixel, Faded(classic::kHighlight, opacity), Faded(classic::kDarkShadow, opacity));
    DrawEdgeRing(list, Offset(at, pixel, pixel), Offset(end, -pixel, -pixel), pixel, Faded(classic::kFace, opacity),
                 Faded(classic::kShadow, opacity));
  }
  const float shift = sunk ? pixel : 0.0f;
  DrawSymbol(list, symbol, ImVec2(at.x + size.x / 2 + shift, at.y + size.y / 2 + shift), pixel,
             Faded(classic::kDarkShadow, opacity));
  return {clicked, held};
}

}  // namespace

void SdlWatchBar::Show(bool shown) {
  shown_ = shown;
  paused_ = false;
  fast_ = false;
  Stir();
}

void SdlWatchBar::ShowPaused(bool paused) {
  paused_ = paused;
  Stir();
}

void SdlWatchBar::Stir() { stirred_ = SDL_GetTicks(); }

float SdlWatchBar::Opacity() const {
  if (!shown_) return 0;
  if (paused_ || fast_) return 1;
  // Unsigned subtraction stays right when the tick count wraps. At 3300 ms after the last stir the
  // result is 1 - 300/600 = 0.5, and from 3600 ms on it is 0.
  const std::uint32_t untouched = SDL_GetTicks() - stirred_;
  if (untouched <= kUntouchedMs) return 1;
  return std::max(0.0f, 1.0f - float(untouched - kUntouchedMs) / float(kFadeMs));
}

bool SdlWatchBar::Visible() const { return Opacity() > 0; }

void SdlWatchBar::Draw(ImGuiLayer& layer, const SDL_Rect& frame) {
  const float opacity = Opacity();
  // A bar faded out makes no ImGui window, so it takes no clicks; one still fading does.
  if (opacity <= 0) return;
  const int scale = layer.Scale();
  const float pixel = float(scale);
  const ImVec2 button(float(kButtonWidth * scale), float(kClassicButtonHeight * scale));
  const float padding = float(kPadding * scale);
  // Two buttons with padding at both ends and between them: at scale 1, 2 * 36 + 3 * 4 = 84 wide.
  const ImVec2 size(2 * button.x + 3 * padding, button.y + 2 * padding);
  const ImVec2 at(std::floor(float(frame.x) + (float(frame.w) - size.x) / 2),
                  float(frame.y + frame.h) - size.y - float(kAboveFoot * scale));

  ImGui::SetNextWindowPos(at);
  ImGui::SetNextWindowSize(size);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  ImGui::Begin("##watchbar", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoFocusOnAppearing);
  ImDrawList& list = *ImGui::GetWindowDrawList();
  const ImVec2 end = Offset(at, size.x, size.y);
  FillPixels(list, at.x, at.y, size.x, size.y, Faded(classic::kFace, opacity));
  DrawEdgeRing(list, at, end, pixel, Faded(classic::kHighlight, opacity), Faded(classic::kShadow, opacity));

  const ImVec2 pauseAt = Offset(at, padding, padding);
  if (DrawButton(list, pauseAt, button, pixel, "##pause", paused_ ? Symbol::Play : Symbol::Pause, paused_, opacity).first) {
    // A click queues the press and the release together, so F3 is not left down.
    keys_.push_back({VK_F3, true});
    keys_.push_back({VK_F3, false});
  }
  const bool held = DrawButton(list, Offset(pauseAt, button.x + padding, 0), button, pixel, "##fast",
                               Symbol::FastForward, fast_, opacity).second;
  // Only a change is queued: one Tab down when the hold begins and one Tab up when it ends,
  // however many frames lie between.
  if (held != fast_) {
    fast_ = held;
    keys_.push_back({VK_TAB, held});
  }
  // Stirring on each held frame makes the time to the fade count from the release, not from the
  // press.
  if (held) Stir();
  ImGui::End();
  ImGui::PopStyleVar();
}

std::vector<SdlWatchBar::Key> SdlWatchBar::TakeKeys() { return std::exchange(keys_, {}); }
