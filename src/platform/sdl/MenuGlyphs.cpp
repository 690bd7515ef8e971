/*
 * Decodes embedded bitmaps into SDL textures on demand and keeps them by path until the object is
 * destroyed. It owns the textures but not the renderer, which must outlive it.
 */
#include "platform/sdl/MenuGlyphs.h"

#include <stdexcept>
#include <vector>

#include "assets/EmbeddedAssets.h"
#include "platform/Bitmap.h"

MenuGlyphs::~MenuGlyphs() {
  for (auto& [path, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* MenuGlyphs::Find(const std::string& path) {
  if (path.empty()) return nullptr;
  auto found = textures_.find(path);
  // A failed load is stored too, as null, so a bad picture is not decoded again at each call.
  if (found == textures_.end()) found = textures_.emplace(path, Load(path)).first;
  return found->second;
}

SDL_Texture* MenuGlyphs::Load(const std::string& path) const {
  DecodedBitmap bitmap;
  try {
    bitmap = DecodeBmp(EmbeddedFileData(path));
  } catch (const std::out_of_range&) {
    return nullptr;
  } catch (const BitmapError&) {
    return nullptr;
  }
  if (bitmap.width <= 0 || bitmap.height <= 0) return nullptr;
  const std::uint32_t transparent = bitmap.RgbAt(0, bitmap.height - 1);
  std::vector<std::uint32_t> argb(bitmap.rgb.size());
  for (std::size_t i = 0; i < argb.size(); ++i)
    argb[i] = bitmap.rgb[i] == transparent ? 0 : (bitmap.rgb[i] | 0xFF000000u);

  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
  if (!texture) return nullptr;
  // The pitch is in bytes, four to a pixel.
  SDL_UpdateTexture(texture, nullptr, argb.data(), bitmap.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}
