/*
 * Passes SDL's events and window state to the current ImGui context. Feed runs for each event as
 * it arrives and collects wheel steps and button changes; NewFrame runs once before ImGui's own
 * frame starts and hands over the size, the elapsed time and the buttons. Both write to whichever
 * context is current, so the caller must select the right one first.
 */
#include "backends/sdl/ImGuiEventFeed.h"

#include <SDL_hints.h>
#include <SDL_timer.h>
#include <imgui.h>

namespace {

// ImGui's button index for an SDL button, or -1 for one it does not use.
int ButtonIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

ImGuiEventFeed::ImGuiEventFeed(SDL_Window* window) : window_(window) {
  ImGuiIO& io = ImGui::GetIO();
  io.BackendPlatformName = "zibbo-rure sdl";
  const struct {
    ImGuiKey key;
    SDL_Scancode scancode;
  } keys[] = {
      {ImGuiKey_Tab, SDL_SCANCODE_TAB},         {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
      {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT}, {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
      {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},   {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
      {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
      {ImGuiKey_End, SDL_SCANCODE_END},         {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
      {ImGuiKey_Delete, SDL_SCANCODE_DELETE},   {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
      {ImGuiKey_Space, SDL_SCANCODE_SPACE},     {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
      {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},   {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
  };
  for (const auto& [key, scancode] : keys) io.KeyMap[key] = scancode;
  // The click that brings the window to the front also reaches the menu,
  // as it did on the desktop the game was made for.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void ImGuiEventFeed::Feed(const SDL_Event& event) {
  ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEWHEEL:
      // Only the direction of the wheel counts: an event with y of 3 scrolls one step, as does one
      // with y of 1.
      io.MouseWheelH += float((event.wheel.x > 0) - (event.wheel.x < 0));
      io.MouseWheel += float((event.wheel.y > 0) - (event.wheel.y < 0));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const int index = ButtonIndex(event.button.button); index >= 0) {
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // A release leaves the pressed mark alone; only NewFrame clears it, once ImGui has been
        // shown the press.
        pressed_[index] = pressed_[index] || down;
        held_[index] = down;
      }
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) io.AddFocusEvent(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) io.AddFocusEvent(false);
      break;
    default:
      break;
  }
}

void ImGuiEventFeed::NewFrame() {
  ImGuiIO& io = ImGui::GetIO();
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  // A minimised window gets an empty display, for which ImGuiGeometry::Draw draws nothing.
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) width = height = 0;
  io.DisplaySize = ImVec2(float(width), float(height));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);

  const Uint64 now = SDL_GetPerformanceCounter();
  // The first frame has no predecessor, and ImGui needs a step above zero, so a sixtieth of a
  // second stands in whenever the counter has not advanced.
  io.DeltaTime = lastFrame_ > 0 && now > lastFrame_ ? float(double(now - lastFrame_) / double(SDL_GetPerformanceFrequency()))
                                                     : 1.0f / 60.0f;
  lastFrame_ = now;

  for (int i = 0; i < 3; ++i) {
    // If a button goes down and up between two frames, pressed is true and held false: this frame
    // shows it down, the next one up, and ImGui sees a whole click.
    io.MouseDown[i] = pressed_[i] || held_[i];
    pressed_[i] = false;
  }
}
