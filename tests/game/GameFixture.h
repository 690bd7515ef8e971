#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "platform/headless/HeadlessBackend.h"
#include "shell/GameState.h"
#include "shell/MainForm.h"

// A game window on the headless backend, created the way the loading screen
// creates it.
class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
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
  }

  std::uint32_t Tick() { return backend.Devices().clock.TickCount(); }
  HeadlessScreen& Screen() { return backend.Display(); }

  GameOptions options;  // set before SetUp runs
  std::ostringstream messages;
  HeadlessBackend backend{60, {}, messages};
  TApplication application{backend.Devices()};
  std::unique_ptr<TMainForm> form;
};

// The same, starting in a window.
class WindowedGameFixture : public GameFixture {
 protected:
  WindowedGameFixture() { options.startWindowed = true; }
};
