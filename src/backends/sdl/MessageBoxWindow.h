#pragma once
#include <SDL_events.h>

class SdlModalBox;

// A window that shows a message box over its own picture while the box is
// up: the game window, or the loading window before there is one.
class MessageBoxWindow {
 public:
  virtual ~MessageBoxWindow() = default;
  virtual Uint32 Id() const = 0;
  // The box drawn from now on; nullptr: none any more.
  virtual void ShowMessageBox(SdlModalBox* box) = 0;
  // A mouse or window event of this window, for the box.
  virtual void Feed(const SDL_Event& event) = 0;
  // Something shown changed and the window should be drawn again.
  virtual bool Stale() const = 0;
  virtual void Redraw() = 0;
};
