#include "backends/sdl/PaletteTexture.h"

#include "backends/sdl/SdlSession.h"

PaletteTexture::~PaletteTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void PaletteTexture::Update(const Surface8& picture, const PaletteTable& palette) {
  if (!texture_ || picture.Width() != width_ || picture.Height() != height_) {
    if (texture_) SDL_DestroyTexture(texture_);
    // The palette's own layout (blue in the low byte, red in bits 16-23),
    // and the one X gives a window's pixels: SDL's software renderer then
    // copies the texture rows as they are. A format with alpha would be
    // blended onto the window, pixel by pixel, every frame.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, picture.Width(),
                                 picture.Height());
    if (!texture_) ThrowSdlError("cannot make a texture for the picture");
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    width_ = picture.Width();
    height_ = picture.Height();
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) ThrowSdlError("cannot update the picture");
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* source = picture.Row(y);
    auto* target = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + std::size_t(y) * pitch);
    for (int x = 0; x < width_; ++x) target[x] = palette[source[x]];
  }
  SDL_UnlockTexture(texture_);
  if (&picture != &picture_) picture_ = picture;
}
