#pragma once
#include <cstdint>
#include <vector>

#include "platform/Screen.h"
#include "platform/headless/VirtualClock.h"

// Keeps the last presented picture in memory, as 0x00RRGGBB pixels.
class HeadlessScreen : public Screen {
 public:
  explicit HeadlessScreen(VirtualClock& clock) : clock_(clock) {}
  void Open(bool fullScreen, int width, int height) override;
  void Close() override { open_ = false; }
  void Present(const Surface8& frame, const PaletteTable& palette) override;
  void WaitForVerticalBlank() override { clock_.AdvanceOneRefresh(); }

  bool IsOpen() const { return open_; }
  bool FullScreen() const { return fullScreen_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
  // How many pictures were shown, and the palette of the last one.
  int Presents() const { return presents_; }
  const PaletteTable& LastPalette() const { return lastPalette_; }

 private:
  VirtualClock& clock_;
  bool open_ = false;
  bool fullScreen_ = false;
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
  int presents_ = 0;
  PaletteTable lastPalette_{};
};
