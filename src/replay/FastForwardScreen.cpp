#include "replay/FastForwardScreen.h"

#include <algorithm>

void FastForwardScreen::SetFactor(int factor) {
  factor_ = std::max(1, factor);
  waits_ = 0;
  shows_ = true;
}

// A flip waits for the refresh, then presents: the wait decides whether the
// frame after it is shown.
void FastForwardScreen::WaitForVerticalBlank() {
  shows_ = ++waits_ >= factor_;
  if (!shows_) return;
  waits_ = 0;
  screen_.WaitForVerticalBlank();
}

void FastForwardScreen::Open(bool fullScreen, int width, int height) {
  showsOlder_ = false;
  screen_.Open(fullScreen, width, height);
}

void FastForwardScreen::Present(const Surface8& frame, const PaletteTable& palette) {
  if (!shows_) {
    unshown_ = frame;
    showsOlder_ = true;
    return;
  }
  showsOlder_ = false;
  screen_.Present(frame, palette);
}

void FastForwardScreen::ShowAgain(const PaletteTable& palette) {
  if (!shows_) return;
  if (showsOlder_) {
    screen_.Present(unshown_, palette);
    showsOlder_ = false;
  } else {
    screen_.ShowAgain(palette);
  }
}
