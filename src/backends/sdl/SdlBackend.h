#pragma once
#include "backends/sdl/RendererChoice.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlClock.h"
#include "backends/sdl/SdlGameWindow.h"
#include "backends/sdl/SdlGamepad.h"
#include "backends/sdl/SdlHaptics.h"
#include "backends/sdl/SdlInput.h"
#include "backends/sdl/SdlKeyMap.h"
#include "backends/sdl/SdlScreen.h"
#include "backends/sdl/SdlSession.h"
#include "backends/sdl/SdlUiHost.h"
#include "platform/Backend.h"

struct SdlOptions {
  int scale = 1;  // whole-number zoom of the window (full screen fits the screen)
  int fps = 60;   // the frame beat
  RendererChoice renderer = RendererChoice::Automatic;
  IconPixels icon;  // the game window's own icon
};

// The real devices, through SDL2, SDL2_mixer and Dear ImGui. Video and events
// start here (std::runtime_error when no video driver starts); sound starts
// when the game switches it on; gamepads and haptics only where present.
class SdlBackend {
 public:
  explicit SdlBackend(const SdlOptions& options);
  Backend& Devices() { return devices_; }
  SdlGameWindow& GameWindow() { return gameWindow_; }

 private:
  SdlSession session_;
  SdlClock clock_;
  SdlKeyMap keys_;
  SdlGameWindow gameWindow_;
  SdlScreen screen_;
  SdlAudio audio_;
  SdlGamepad gamepad_;
  SdlInput input_;
  SdlHaptics haptics_;
  SdlUiHost ui_;
  Backend devices_;
};
