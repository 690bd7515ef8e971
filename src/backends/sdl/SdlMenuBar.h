#pragma once
#include <SDL_events.h>
#include <SDL_render.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/ImGuiLayer.h"
#include "backends/sdl/MenuGlyphs.h"
#include "components/TMenuItem.h"

struct ImDrawList;
struct ImVec2;

// The game window's menu bar, drawn with Dear ImGui from the menu model:
// captions with their access letters underlined, shortcut texts, check
// marks, separators and the items' small pictures. A click on an item
// becomes a command for the application; the items' handlers are not run
// here.
class SdlMenuBar {
 public:
  // Drawn with the window's ImGui layer; its pictures live in renderer.
  SdlMenuBar(ImGuiLayer& layer, SDL_Renderer* renderer);
  SdlMenuBar(const SdlMenuBar&) = delete;
  SdlMenuBar& operator=(const SdlMenuBar&) = delete;

  void Attach(TMainMenu& menu) { menu_ = &menu; }
  int Height() const;

  // An event of the game window: mouse and window events, key presses while
  // a menu is open (then they steer the menu, not the game), and every key
  // release, so that no key stays down in the menu.
  void Feed(const SDL_Event& event);
  // The keys fed while a menu was open are up as far as the menu knows.
  void ForgetKeys();
  // Alt+letter: opens the menu whose caption has that access letter (the
  // letter's virtual-key code); false when none has it.
  bool OpenByAccessLetter(int virtualKey);
  void CloseMenus();

  // The bar and its open menu, in the layer's frame; an inert bar takes no
  // clicks.
  void Draw(bool inert);
  bool MenuOpen() const { return menuOpen_ || openRequest_.has_value(); }
  // The open menu by its place on the bar (while ImGui swaps menus, the
  // one drawn open last).
  std::optional<std::size_t> OpenMenu() const { return openIndex_; }
  // The pointer is over the bar or a menu: its motion and buttons are not
  // the game's.
  bool WantsMouse() const;
  std::vector<std::string> TakeCommands();

 private:
  bool SteerBetweenMenus(SDL_Scancode key);
  void DrawTitle(const TMenuItem& title, std::size_t index);
  void FrameMenu();
  void DrawItems(const TMenuItem& menu);
  void DrawMark(ImDrawList& list, const TMenuItem& item, const ImVec2& at);
  void Underline(ImDrawList& list, const TMenuItem& item, const ImVec2& textAt) const;
  const std::string& GlyphColumn();

  ImGuiLayer& layer_;
  MenuGlyphs glyphs_;
  int scale_;
  TMainMenu* menu_ = nullptr;
  std::string glyphColumn_;
  std::optional<std::size_t> openRequest_;
  std::optional<std::size_t> openIndex_;
  bool closeRequest_ = false;
  bool menuOpen_ = false;
  std::vector<std::string> commands_;
};
