#pragma once
#include <SDL_render.h>

#include <map>

#include "media/Bitmap.h"

// The menu items' small pictures, made into textures on first use. As the
// original's menu bitmaps did, the colour of the bottom-left pixel is
// transparent.
class MenuGlyphs {
 public:
  explicit MenuGlyphs(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~MenuGlyphs();
  MenuGlyphs(const MenuGlyphs&) = delete;
  MenuGlyphs& operator=(const MenuGlyphs&) = delete;

  // The texture of an item's picture, which must stay where it is while the
  // menu is shown; null when the item has none: it is then shown without one.
  SDL_Texture* Find(const DecodedBitmap& bitmap);

 private:
  SDL_Texture* Load(const DecodedBitmap& bitmap) const;

  SDL_Renderer* renderer_;
  std::map<const DecodedBitmap*, SDL_Texture*> textures_;
};
