#pragma once
#include <SDL_render.h>

struct ImDrawData;

// Dear ImGui's draw lists through one SDL renderer: the font atlas as a
// texture of that renderer, and each draw command as clipped triangles.
// Texture ids in the draw lists are SDL_Texture pointers of the renderer.
class ImGuiGeometry {
 public:
  // Makes the current context's font atlas into a texture; raises
  // ComponentError when the renderer cannot.
  explicit ImGuiGeometry(SDL_Renderer* renderer);
  ~ImGuiGeometry();
  ImGuiGeometry(const ImGuiGeometry&) = delete;
  ImGuiGeometry& operator=(const ImGuiGeometry&) = delete;

  // Draws over what the renderer holds; its viewport and clipping are put
  // back afterwards.
  void Draw(const ImDrawData& data) const;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* font_ = nullptr;
};
