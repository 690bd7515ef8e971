#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/sdl/SdlBackend.h"
#include "components/TApplication.h"
#include "fixtures/GameWindow.h"
#include "fixtures/ScopedVariable.h"
#include "shell/MainForm.h"

// The game window on the real SDL backend, with SDL's dummy video and audio
// drivers: no display or sound card, yet SDL's own events, keyboard, mouse,
// gamepads and rumble, fed by the test. Made the way the loading screen
// makes it, in a window, starting a new run as every game window does.
class SdlGameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = std::make_unique<SdlBackend>(SdlOptions{});
    application = std::make_unique<TApplication>(backend->Devices());
    application->Title = "The Zibbo Rure";
    GameOptions options;
    options.startWindowed = true;
    options.noSound = true;
    form = OpenGameWindow(*application, options);
    Pump();
  }
  void TearDown() override {
    form.reset();
    application.reset();
    backend.reset();
  }

  // Hands SDL's queued events to the backend, as the message loop does
  // between frames; returns the messages they became for the application.
  std::vector<UiEvent> Pump() {
    std::vector<UiEvent> messages;
    while (auto message = backend->Devices().ui.PollEvent()) messages.push_back(std::move(*message));
    return messages;
  }

  void EnterScene(SceneId scene) {
    form->Services().StartScene(scene);
    Pump();
  }
  // One frame, as the frame timer runs it, after the events before it.
  void Frame() {
    Pump();
    form->DXTimerTimer(0);
  }

  ScopedVariable video{"SDL_VIDEODRIVER", "dummy"};
  ScopedVariable audio{"SDL_AUDIODRIVER", "dummy"};
  // The dummy driver gives no window the keyboard focus, and SDL drops a
  // pad's input to an application in the background.
  ScopedVariable padsInBackground{"SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1"};
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<TApplication> application;
  GameWindow form;
};
