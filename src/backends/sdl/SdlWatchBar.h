#pragma once
#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "backends/sdl/ImGuiLayer.h"

// The bar over the picture's foot while a recording plays in the window, in
// the menus' look: a button that pauses the recording and goes on with it
// (as F3 does), and one that plays it four times as fast while it is held
// (as a held Tab does). Untouched for three seconds while the recording
// plays, it fades and gives the picture back; a move of the pointer or a key
// brings it back, and while the recording is paused it stays.
class SdlWatchBar {
 public:
  // A key its buttons press or let go, for the game's queue.
  struct Key {
    int virtualKey;
    bool down;
  };

  // While a recording plays; hidden at its end.
  void Show(bool shown);
  bool Shown() const { return shown_; }
  void ShowPaused(bool paused);
  // The pointer moved or a key went down: the bar comes back.
  void Stir();
  // Drawn now, however faded.
  bool Visible() const;

  // The bar over the foot of the frame's rectangle, in the layer's frame.
  void Draw(ImGuiLayer& layer, const SDL_Rect& frame);
  // What its buttons did since the last look, in order.
  std::vector<Key> TakeKeys();

 private:
  // 1 shown fully, 0 gone.
  float Opacity() const;

  bool shown_ = false;
  bool paused_ = false;
  bool fast_ = false;  // the fast-forward button is held
  std::uint32_t stirred_ = 0;
  std::vector<Key> keys_;
};
