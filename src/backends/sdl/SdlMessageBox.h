#pragma once
#include <SDL_scancode.h>

#include <string>

#include "backends/sdl/ImGuiLayer.h"
#include "backends/sdl/SdlModalBox.h"

struct ImVec2;

// A message box of the game, drawn with ImGui over the window it belongs to
// as Windows 98 drew one: a raised grey box under a blue caption bar, the
// text wrapped to a comfortable width, an OK button below it. The box is
// centred on the window and kept inside it; a text still too tall for the
// window scrolls. (X's own message boxes draw with the server's core fonts,
// which lack Turkish letters such as "ı", and can be placed off screen.)
class SdlMessageBox : public SdlModalBox {
 public:
  // text breaks lines at line feeds.
  SdlMessageBox(std::string caption, std::string text);

  // A key pressed while the box is up: Enter and Esc dismiss it, and so
  // does Space, which presses the focused button.
  void Press(SDL_Scancode key);
  bool Dismissed() const { return dismissed_; }

  // The box in the layer's frame, over a window of that size in pixels.
  void Draw(ImGuiLayer& layer, int windowWidth, int windowHeight) override;

 private:
  void DrawText(const ImVec2& at, float width, float height, bool scrolls) const;

  std::string caption_;
  std::string text_;
  bool dismissed_ = false;
};
