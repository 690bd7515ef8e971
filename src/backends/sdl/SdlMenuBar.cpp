#include "backends/sdl/SdlMenuBar.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <cctype>
#include <cmath>
#include <cstring>
#include <utility>

#include "backends/sdl/ClassicEdges.h"
#include "backends/sdl/MenuStyle.h"
#include "components/TMenuItem.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr int kGlyphPixels = 16;

// ImGui identifies items by label; the designer name keeps them apart.
std::string Label(const TMenuItem& item) { return item.DisplayCaption() + "##" + item.Name; }

std::string ShortCutText(int virtualKey) {
  if (virtualKey >= VK_F1 && virtualKey <= VK_F1 + 23) return "F" + std::to_string(virtualKey - VK_F1 + 1);
  if (std::isalnum(virtualKey)) return std::string(1, char(virtualKey));
  return {};
}

// Where the access letter sits in the shown caption.
std::optional<std::size_t> AccessLetterIndex(std::string_view caption) {
  std::size_t shown = 0;
  for (std::size_t i = 0; i + 1 < caption.size(); ++i, ++shown) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] != '&') return shown;
    ++i;  // "&&" shows one ampersand
  }
  return std::nullopt;
}

std::size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  return 4;
}

}  // namespace

SdlMenuBar::SdlMenuBar(ImGuiLayer& layer, SDL_Renderer* renderer)
    : layer_(layer), glyphs_(renderer), scale_(layer.Scale()) {}

int SdlMenuBar::Height() const { return MenuBarHeight(scale_); }

void SdlMenuBar::Feed(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) {
    layer_.Feed(event);
    return;
  }
  if (event.type == SDL_KEYDOWN && SteerBetweenMenus(event.key.keysym.scancode)) return;
  layer_.MakeCurrent();
  ImGuiIO& io = ImGui::GetIO();
  // This ImGui takes an item with Space; Windows menus take it with Enter.
  const SDL_Scancode pressed = event.key.keysym.scancode;
  const int scancode = pressed == SDL_SCANCODE_RETURN || pressed == SDL_SCANCODE_KP_ENTER ? SDL_SCANCODE_SPACE : pressed;
  if (scancode >= 0 && scancode < IM_ARRAYSIZE(io.KeysDown)) io.KeysDown[scancode] = event.type == SDL_KEYDOWN;
  io.KeyShift = (event.key.keysym.mod & KMOD_SHIFT) != 0;
  io.KeyCtrl = (event.key.keysym.mod & KMOD_CTRL) != 0;
  // Alt stays out: ImGui would take a lone Alt as a move into the bar.
}

void SdlMenuBar::ForgetKeys() {
  layer_.MakeCurrent();
  ImGuiIO& io = ImGui::GetIO();
  std::memset(io.KeysDown, 0, sizeof io.KeysDown);
  io.KeyShift = io.KeyCtrl = false;
}

bool SdlMenuBar::OpenByAccessLetter(int virtualKey) {
  if (!menu_) return false;
  for (std::size_t i = 0; i < menu_->Items.size(); ++i)
    if (std::toupper((unsigned char)menu_->Items[i]->AccessLetter()) == virtualKey) {
      openRequest_ = i;
      return true;
    }
  return false;
}

void SdlMenuBar::CloseMenus() { closeRequest_ = true; }

// As on a desktop's menu bar: Left and Right open the neighbouring menu,
// round the ends, and Esc closes the menu and ends the keyboard's hold on
// the bar. ImGui would leave the bar for the bar's own row instead.
bool SdlMenuBar::SteerBetweenMenus(SDL_Scancode key) {
  const std::optional<std::size_t> open = openRequest_ ? openRequest_ : openIndex_;
  if (!menu_ || menu_->Items.empty() || !open) return false;
  const std::size_t count = menu_->Items.size();
  switch (key) {
    case SDL_SCANCODE_LEFT:
      openRequest_ = (*open + count - 1) % count;
      return true;
    case SDL_SCANCODE_RIGHT:
      openRequest_ = (*open + 1) % count;
      return true;
    case SDL_SCANCODE_ESCAPE:
      CloseMenus();
      return true;
    default:
      return false;
  }
}

bool SdlMenuBar::WantsMouse() const { return layer_.WantsMouse(); }

std::vector<std::string> SdlMenuBar::TakeCommands() { return std::exchange(commands_, {}); }

void SdlMenuBar::Draw(bool inert) {
  if (std::exchange(closeRequest_, false)) {
    openRequest_.reset();
    ImGui::ClosePopupToLevel(0, false);
    // Nothing on the bar stays marked for the keyboard.
    ImGui::FocusWindow(nullptr);
    ImGui::GetCurrentContext()->NavDisableHighlight = true;
  }
  // Windows prints shortcuts like the captions, not greyed out.
  ImGui::PushStyleColor(ImGuiCol_TextDisabled, ImGui::GetStyleColorVec4(ImGuiCol_Text));
  // A Windows 98 menu bar marks a title only while its menu is open, not
  // under a resting pointer, as after Esc closed the menu.
  ImGui::PushStyleColor(ImGuiCol_HeaderHovered, menuOpen_ ? ImGui::GetStyleColorVec4(ImGuiCol_HeaderHovered)
                                                          : ImGui::GetStyleColorVec4(ImGuiCol_MenuBarBg));
  ImGui::PushItemFlag(ImGuiItemFlags_Disabled, inert);
  if (ImGui::BeginMainMenuBar()) {
    if (menu_)
      for (std::size_t i = 0; i < menu_->Items.size(); ++i) DrawTitle(*menu_->Items[i], i);
    ImGui::EndMainMenuBar();
  }
  ImGui::PopItemFlag();
  ImGui::PopStyleColor(2);
  openRequest_.reset();
  // Also true while ImGui swaps one menu for the next, a frame in which no
  // menu is drawn.
  menuOpen_ = ImGui::IsPopupOpen(nullptr, ImGuiPopupFlags_AnyPopupId | ImGuiPopupFlags_AnyPopupLevel);
  if (!menuOpen_) openIndex_.reset();
}

void SdlMenuBar::DrawTitle(const TMenuItem& title, std::size_t index) {
  const std::string label = Label(title);
  if (openRequest_ == index) {
    ImGui::OpenPopup(label.c_str());
    // Opened from the keyboard: its first item shows as chosen, as in a
    // Windows menu.
    ImGui::GetCurrentContext()->NavDisableHighlight = false;
  }
  ImGuiWindow* bar = ImGui::GetCurrentWindow();
  // BeginMenu indents a bar title by half the item spacing.
  const ImVec2 textAt(bar->DC.CursorPos.x + std::floor(ImGui::GetStyle().ItemSpacing.x * 0.5f),
                      bar->DC.CursorPos.y + bar->DC.CurrLineTextBaseOffset);
  const bool open = ImGui::BeginMenu(label.c_str());
  Underline(*bar->DrawList, title, textAt);
  if (!open) return;
  openIndex_ = index;
  FrameMenu();
  DrawItems(title);
  ImGui::EndMenu();
}

// The open menu's grey frame, in whole pixels. ImGui strokes a popup's
// border as a line whose edges its quick square root leaves a hair off the
// pixel grid, and SDL's software renderer then draws it a pixel off, over
// the bar, depending on the menu's width.
void SdlMenuBar::FrameMenu() {
  ImGuiWindow* popup = ImGui::GetCurrentWindow();
  const ImVec2 end(popup->Pos.x + popup->Size.x, popup->Pos.y + popup->Size.y);
  popup->DrawList->PushClipRect(popup->Pos, end);
  DrawEdgeRing(*popup->DrawList, popup->Pos, end, float(scale_), classic::kShadow, classic::kShadow);
  popup->DrawList->PopClipRect();
}

void SdlMenuBar::DrawItems(const TMenuItem& menu) {
  for (const auto& item : menu.Items) {
    if (item->IsSeparator()) {
      ImGui::Separator();
      continue;
    }
    ImGuiWindow* popup = ImGui::GetCurrentWindow();
    const ImVec2 at = popup->DC.CursorPos;
    const std::string shortcut = ShortCutText(item->ShortCut);
    if (ImGui::MenuItemEx(Label(*item).c_str(), GlyphColumn().c_str(), shortcut.empty() ? nullptr : shortcut.c_str()))
      commands_.push_back(item->Name);
    DrawMark(*popup->DrawList, *item, at);
    Underline(*popup->DrawList, *item, ImVec2(at.x + popup->DC.MenuColumns.OffsetLabel, at.y));
  }
}

// The picture, or the check mark, in the column left of the captions, as
// Windows draws them: a checked item with a picture shows it pressed in, on
// a lighter face in a sunken frame. The frame is filled on whole pixels, as
// the menu's own: a line on the pixel grid's edges comes out a pixel off,
// or blended, in SDL's software rasteriser. A picture is taller than the
// caption beside it, so its frame reaches into the gap between items, and
// above the first item into the menu's margin, where ImGui clips an item's
// drawing: the mark is clipped to the menu instead.
void SdlMenuBar::DrawMark(ImDrawList& list, const TMenuItem& item, const ImVec2& at) {
  const float pixel = float(scale_);
  const float size = float(kGlyphPixels * scale_);
  const float left = at.x;
  const float top = at.y + std::floor((ImGui::GetFontSize() - size) * 0.5f);
  const ImGuiWindow* popup = ImGui::GetCurrentWindow();
  list.PushClipRect(popup->Pos, ImVec2(popup->Pos.x + popup->Size.x, popup->Pos.y + popup->Size.y));
  SDL_Texture* glyph = glyphs_.Find(item.Bitmap);
  if (glyph) {
    if (item.Checked) {
      FillPixels(list, left, top, size, size, classic::kPressedFace);
      DrawEdgeRing(list, ImVec2(left - pixel, top - pixel), ImVec2(left + size + pixel, top + size + pixel), pixel,
                   classic::kShadow, classic::kHighlight);
    }
    list.AddImage(reinterpret_cast<ImTextureID>(glyph), ImVec2(left, top), ImVec2(left + size, top + size));
  } else if (item.Checked) {
    ImGui::RenderCheckMark(&list, ImVec2(left + size * 0.2f, top + size * 0.2f), ImGui::GetColorU32(ImGuiCol_Text),
                           size * 0.6f);
  }
  list.PopClipRect();
}

void SdlMenuBar::Underline(ImDrawList& list, const TMenuItem& item, const ImVec2& textAt) const {
  const auto index = AccessLetterIndex(item.Caption);
  if (!index) return;
  const std::string shown = item.DisplayCaption();
  const char* text = shown.c_str();
  const std::size_t end = std::min(shown.size(), *index + Utf8Length((unsigned char)shown[*index]));
  const float x0 = textAt.x + ImGui::CalcTextSize(text, text + *index).x;
  const float x1 = textAt.x + ImGui::CalcTextSize(text, text + end).x;
  // A filled rectangle on whole pixels stays one crisp pixel high; a line
  // would be smoothed over two.
  const float y = std::floor(textAt.y + ImGui::GetFont()->Ascent + 1.0f);
  list.AddRectFilled(ImVec2(std::floor(x0), y), ImVec2(std::floor(x1), y + float(scale_)), ImGui::GetColorU32(ImGuiCol_Text));
}

// ImGui sizes a menu's icon column to the widest icon text: spaces as wide
// as a picture, plus a gap, reserve the column on every item.
const std::string& SdlMenuBar::GlyphColumn() {
  const float wanted = float((kGlyphPixels + 4) * scale_);
  while (glyphColumn_.empty() || ImGui::CalcTextSize(glyphColumn_.c_str()).x < wanted) glyphColumn_ += ' ';
  return glyphColumn_;
}
