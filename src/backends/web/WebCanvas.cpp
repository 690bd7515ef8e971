#include "backends/web/WebCanvas.h"

#include "backends/web/BrowserCalls.h"

namespace {

// The canvas reads each pixel as the bytes red, green, blue, alpha: on
// little-endian WebAssembly, the word 0xAABBGGRR. Swapping the palette's 256
// entries lets the shared conversion write the canvas's bytes directly.
PaletteTable CanvasOrder(const PaletteTable& palette) {
  PaletteTable words;
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = PaletteEntry(BlueOf(palette[i])) << 16 | PaletteEntry(GreenOf(palette[i])) << 8 |
               PaletteEntry(RedOf(palette[i])) | 0xFF000000u;
  return words;
}

}  // namespace

void WebCanvas::Open(bool fullScreen, int width, int height) {
  // A canvas sized afresh is blank: the next frame is drawn whole.
  if (!mode_ || mode_->fullScreen != fullScreen || mode_->width != width || mode_->height != height)
    converter_.Forget();
  mode_ = Mode{fullScreen, width, height};
  shownSinceOpen_ = false;
  browser::SetScreenMode(fullScreen, width, height);
}

void WebCanvas::Present(const Surface8& frame, const PaletteTable& palette) {
  const int width = frame.Width(), height = frame.Height();
  pixels_.resize(std::size_t(width) * std::size_t(height));
  const PixelTarget target{pixels_.data(), std::ptrdiff_t(width) * std::ptrdiff_t(sizeof(std::uint32_t)), width, height};
  const RowBand band = converter_.Convert(frame, CanvasOrder(palette), target);
  shownSinceOpen_ = true;
  if (!band.Empty())
    browser::ShowRows(reinterpret_cast<const std::uint8_t*>(pixels_.data()), width, height, band.first, band.last);
}

void WebCanvas::ShowAgain(const PaletteTable& palette) {
  if (shownSinceOpen_) return Present(converter_.Frame(), palette);
  if (mode_) Present(Surface8(mode_->width, mode_->height), palette);
}

void WebCanvas::WaitForVerticalBlank() {
  const std::uint64_t now = std::uint64_t(browser::Now() * 1000.0);
  if (const std::optional<std::uint64_t> due = pacer_.NextWait(now))
    browser::WaitForAnimationFrame(double(*due) / 1000.0);
}
