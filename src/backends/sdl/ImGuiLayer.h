#pragma once
#include <SDL_events.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include <memory>

#include "backends/sdl/ImGuiEventFeed.h"
#include "backends/sdl/ImGuiGeometry.h"

struct ImFont;
struct ImGuiContext;

// Dear ImGui on one SDL window: a context of its own (the game window and
// the loading window may both have one), the menus' look and the game's
// rasterised fonts at the window's scale, and the pointer where the window's
// own events put it. Whatever is drawn with ImGui in the window is drawn
// between BeginFrame and EndFrame; every call makes the context current.
class ImGuiLayer {
 public:
  ImGuiLayer(SDL_Window* window, SDL_Renderer* renderer, int scale);
  ~ImGuiLayer();
  ImGuiLayer(const ImGuiLayer&) = delete;
  ImGuiLayer& operator=(const ImGuiLayer&) = delete;

  int Scale() const { return scale_; }
  ImFont* BoldFont() const { return bold_; }
  void MakeCurrent();

  // An event of the window, for ImGui: the pointer, its buttons and wheel,
  // and the window's own events. Keys are the drawer's business.
  void Feed(const SDL_Event& event);
  // The pointer is over something ImGui draws.
  bool WantsMouse();

  void BeginFrame();
  // Draws the frame over what the renderer holds; the caller presents.
  void EndFrame();

 private:
  void TrackPointer(int x, int y);

  ImGuiContext* context_ = nullptr;
  std::unique_ptr<ImGuiEventFeed> events_;
  std::unique_ptr<ImGuiGeometry> geometry_;
  int scale_;
  ImFont* bold_ = nullptr;
  float pointerX_ = 0, pointerY_ = 0;
  bool pointerInside_ = false;
};
