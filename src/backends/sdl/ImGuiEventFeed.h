#pragma once
#include <SDL_events.h>
#include <SDL_stdinc.h>
#include <SDL_video.h>

// One SDL window's side of Dear ImGui: the window's events into the current
// context's IO, and before each ImGui frame its size, the time since the
// last one and the mouse buttons. The pointer's position is the caller's,
// from the same events. Only what the menu bar and the message box use is
// fed: no clipboard, text input, cursor shapes or gamepad navigation.
class ImGuiEventFeed {
 public:
  // Sets up the current context's key map (ImGui's keys index SDL
  // scancodes in its KeysDown).
  explicit ImGuiEventFeed(SDL_Window* window);

  void Feed(const SDL_Event& event);
  void NewFrame();

 private:
  SDL_Window* window_;
  Uint64 lastFrame_ = 0;
  // Buttons pressed since the last frame count as down for one frame, so a
  // click shorter than a frame is not lost; held ones stay down.
  bool pressed_[3] = {};
  bool held_[3] = {};
};
