/*
 * Turns the game's 8-bit frames into RGBA pixels for the page's canvas and holds the game to its
 * frame rate. Present fills a buffer that is kept between frames and hands it to the browser;
 * WaitForVerticalBlank asks the pacer when the next frame is due.
 */
#include "platform/web/WebCanvas.h"

#include <array>
#include <cstring>

#include "platform/web/BrowserCalls.h"

void PaletteToRgba(const Surface8& frame, const PaletteTable& palette, std::vector<std::uint8_t>& rgba) {
  // Little-endian words: red in the lowest byte, as the canvas reads them.
  std::array<std::uint32_t, 256> words;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::uint32_t entry = palette[i];
    // Swaps red and blue: entry 0x123456 becomes 0xFF563412, stored as bytes 12 34 56 FF.
    words[i] = (entry >> 16 & 0xFF) | (entry & 0xFF00) | (entry & 0xFF) << 16 | 0xFF000000u;
  }
  const auto pixels = frame.Pixels();
  rgba.resize(pixels.size() * 4);
  for (std::size_t i = 0; i < pixels.size(); ++i) std::memcpy(&rgba[i * 4], &words[pixels[i]], 4);
}

void WebCanvas::Open(bool fullScreen, int width, int height) { browser::SetScreenMode(fullScreen, width, height); }

void WebCanvas::Present(const Surface8& frame, const PaletteTable& palette) {
  PaletteToRgba(frame, palette, rgba_);
  browser::ShowPicture(rgba_.data(), frame.Width(), frame.Height());
}

void WebCanvas::WaitForVerticalBlank() {
  // From the browser's milliseconds to the pacer's microseconds, and back below.
  const std::uint64_t now = std::uint64_t(browser::Now() * 1000.0);
  const std::uint64_t due = pacer_.NextFrameAt(now);
  browser::WaitForAnimationFrame(double(due) / 1000.0);
}
