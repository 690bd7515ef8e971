#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>

#include "../fixtures/FreshGameState.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/MainForm.h"

// Passes the display's pictures on to the headless screen and keeps every
// palette shown, for tests that follow a flash or a fade step by step.
class PaletteWatch : public Screen {
 public:
  explicit PaletteWatch(Screen& screen) : screen_(screen) {}
  void Open(bool fullScreen, int width, int height) override { screen_.Open(fullScreen, width, height); }
  void Close() override { screen_.Close(); }
  void Present(const Surface8& frame, const PaletteTable& palette) override {
    shown.push_back(palette);
    screen_.Present(frame, palette);
  }
  void ShowAgain(const PaletteTable& palette) override {
    shown.push_back(palette);
    screen_.ShowAgain(palette);
  }
  void WaitForVerticalBlank() override { screen_.WaitForVerticalBlank(); }

  std::vector<PaletteTable> shown;

 private:
  Screen& screen_;
};

// A game window on the headless backend, created the way the loading screen
// creates it, on a fresh game state.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshGameState();
    application.Title = "The Zibbo Rure";
    application.Events.Enable();
    backend.Attach(application.Events);
    form = std::make_unique<TMainForm>(application, options);
    MainForm = form.get();
    form->FormCreate();
    application.Events.Take();
  }
  void TearDown() override {
    form.reset();
    MainForm = nullptr;
    ShowLanguage(Language::Turkish);
  }

  std::uint32_t Tick() { return backend.Devices().clock.TickCount(); }
  HeadlessScreen& Screen() { return backend.Display(); }

  GameOptions options;  // set before SetUp runs
  std::ostringstream messages;
  HeadlessBackend backend{60, {}, messages};
  PaletteWatch palettes{backend.Display()};
  Backend devices{backend.Devices().clock, palettes,          backend.Devices().audio,
                  backend.Devices().input, backend.Devices().feedback, backend.Devices().ui};
  TApplication application{devices};
  std::unique_ptr<TMainForm> form;
};

// The same, starting in a window.
class WindowedGameFixture : public GameFixture {
 protected:
  WindowedGameFixture() { options.startWindowed = true; }
};
