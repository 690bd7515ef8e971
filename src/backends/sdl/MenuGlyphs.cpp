/*
 * Turns menu pictures into textures and keeps them until the object is destroyed, which must
 * happen while the renderer still exists.
 */
#include "backends/sdl/MenuGlyphs.h"

#include <vector>

MenuGlyphs::~MenuGlyphs() {
  for (auto& [bitmap, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* MenuGlyphs::Find(const DecodedBitmap& bitmap) {
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  auto found = textures_.find(&bitmap);
  // A failed load is stored as null too, so it is not tried again on every frame.
  if (found == textures_.end()) found = textures_.emplace(&bitmap, Load(bitmap)).first;
  return found->second;
}

SDL_Texture* MenuGlyphs::Load(const DecodedBitmap& bitmap) const {
  const std::uint32_t transparent = bitmap.RgbAt(0, bitmap.height - 1);
  std::vector<std::uint32_t> argb(bitmap.rgb.size());
  // Matching pixels become fully transparent; the others get alpha 255, without which blending
  // would hide them.
  for (std::size_t i = 0; i < argb.size(); ++i)
    argb[i] = bitmap.rgb[i] == transparent ? 0 : (bitmap.rgb[i] | 0xFF000000u);

  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, argb.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}
