#pragma once
#include <SDL_render.h>

#include <map>
#include <string>

// The menu's small pictures, made into textures on first use. As the
// original's menu bitmaps did, the colour of the bottom-left pixel is
// transparent.
class MenuGlyphs {
 public:
  explicit MenuGlyphs(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~MenuGlyphs();
  MenuGlyphs(const MenuGlyphs&) = delete;
  MenuGlyphs& operator=(const MenuGlyphs&) = delete;

  // Null when the item has no picture, or its file is missing or unreadable:
  // the item is then shown without one.
  SDL_Texture* Find(const std::string& path);

 private:
  SDL_Texture* Load(const std::string& path) const;

  SDL_Renderer* renderer_;
  std::map<std::string, SDL_Texture*> textures_;
};
