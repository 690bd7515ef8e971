#pragma once
#include "platform/Screen.h"

// Hands a screen on at a multiple of the game's speed: at factor N only
// every Nth frame is shown and waited for, so the game runs N frames in the
// time of one and the display is not asked for more than it shows.
class FastForwardScreen : public Screen {
 public:
  explicit FastForwardScreen(Screen& screen) : screen_(screen) {}
  void SetFactor(int factor);

  void Open(bool fullScreen, int width, int height) override;
  void Close() override { screen_.Close(); }
  void Present(const Surface8& frame, const PaletteTable& palette) override;
  void ShowAgain(const PaletteTable& palette) override;
  void WaitForVerticalBlank() override;

 private:
  Screen& screen_;
  int factor_ = 1;
  int waits_ = 0;      // refreshes asked for since the last one shown
  bool shows_ = true;  // the frame after this refresh is shown
  // The last frame presented, while the screen shows an older one: a new
  // palette goes on the newest frame.
  Surface8 unshown_;
  bool showsOlder_ = false;
};
