#pragma once
#include <cstdint>
#include <vector>

#include "backends/headless/VirtualClock.h"
#include "platform/Screen.h"

// Keeps the last presented frame and its palette in memory. The picture is
// put together only when someone looks at it, so a frame costs a copy.
class HeadlessScreen : public Screen {
 public:
  explicit HeadlessScreen(VirtualClock& clock) : clock_(clock) {}
  void Open(bool fullScreen, int width, int height) override;
  void Close() override { open_ = false; }
  void Present(const Surface8& frame, const PaletteTable& palette) override;
  void ShowAgain(const PaletteTable& palette) override;
  void WaitForVerticalBlank() override { clock_.AdvanceOneRefresh(); }

  bool IsOpen() const { return open_; }
  bool FullScreen() const { return fullScreen_; }
  int Width() const { return frame_.Width(); }
  int Height() const { return frame_.Height(); }
  // What the screen shows, as 0x00RRGGBB pixels, top row first.
  std::vector<std::uint32_t> Pixels() const;
  // The last frame shown, as palette indices.
  const Surface8& Frame() const { return frame_; }
  // How many pictures were shown, and the palette of the last one.
  int Presents() const { return presents_; }
  const PaletteTable& LastPalette() const { return palette_; }

 private:
  VirtualClock& clock_;
  bool open_ = false;
  bool fullScreen_ = false;
  Surface8 frame_;
  PaletteTable palette_{};
  int presents_ = 0;
};
