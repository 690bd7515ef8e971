#pragma once
#include <SDL_render.h>

#include "platform/Palette.h"
#include "platform/Surface8.h"

// A streaming texture holding an 8-bit picture seen through a palette. The
// texture keeps the last picture, so a window can be redrawn without one,
// and the picture itself, so it can be seen through another palette.
class PaletteTexture {
 public:
  explicit PaletteTexture(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~PaletteTexture();
  PaletteTexture(const PaletteTexture&) = delete;
  PaletteTexture& operator=(const PaletteTexture&) = delete;

  // Raises ComponentError when the renderer cannot make the texture.
  void Update(const Surface8& picture, const PaletteTable& palette);
  // Null until the first picture.
  SDL_Texture* Texture() const { return texture_; }
  const Surface8& Picture() const { return picture_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int width_ = 0, height_ = 0;
  Surface8 picture_;
};
