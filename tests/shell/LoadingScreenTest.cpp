/*
 * Checks the loading screen from its first timer step to the moment it hands over to the game
 * window. Each Timer1Timer call moves the progress by one, the status line changes at fixed
 * positions, and step 100 fills the gameWindow pointer given to the form and sets the global
 * MainForm. Most tests call the timer handler directly; one lets the message loop and the headless
 * clock drive it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "backends/headless/HeadlessBackend.h"
#include "shell/LoadingForm.h"
#include "shell/MainForm.h"

namespace {

class LoadingScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    application.Title = "The Zibbo Rure";
    loading = std::make_unique<TForm1>(application, GameOptions{}, gameWindow);
    Form1 = loading.get();
  }
  // The game window goes while the loading form and the application still exist. Both globals are
  // cleared because they own nothing and would otherwise point at destroyed forms in the next
  // test.
  void TearDown() override {
    gameWindow.reset();
    MainForm = nullptr;
    loading.reset();
    Form1 = nullptr;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) loading->Timer1Timer();
  }

  std::ostringstream messages;
  HeadlessBackend backend{60, {}, messages};
  TApplication application{backend.Devices()};
  std::unique_ptr<TMainForm> gameWindow;
  std::unique_ptr<TForm1> loading;
};

struct StepCase {
  int steps;
  const char* status;
};
class LoadingStepTest : public LoadingScreenTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(LoadingStepTest, StatusChangesOnlyAtItsSteps) {
  Steps(GetParam().steps);
  EXPECT_EQ(loading->ProgressPosition(), GetParam().steps);
  EXPECT_EQ(loading->StatusText(), GetParam().status);
  EXPECT_EQ(MainForm, nullptr);
}

// The pairs 24 and 25, 49 and 50, 98 and 99 sit on either side of a change of text.
INSTANTIATE_TEST_SUITE_P(Steps, LoadingStepTest,
                         ::testing::Values(StepCase{0, "Initializing..."}, StepCase{24, "Initializing..."},
                                           StepCase{25, "Initializing DirectX Drivers"},
                                           StepCase{49, "Initializing DirectX Drivers"},
                                           StepCase{50, "Loading Texture Database"},
                                           StepCase{75, "Loading Sound Effects"}, StepCase{98, "Loading Sound Effects"},
                                           StepCase{99, "Done..."}));

TEST_F(LoadingScreenTest, HundredthStepOpensTheGameWindowOnceAndHidesTheLoadingScreen) {
  Steps(100);
  ASSERT_NE(MainForm, nullptr);
  EXPECT_EQ(MainForm, gameWindow.get()) << "the global names the window its owner holds";
  EXPECT_FALSE(loading->Timer1.Enabled());
  EXPECT_FALSE(loading->Visible());
  EXPECT_EQ(Play.Scene, SceneId::Title);
  EXPECT_EQ(loading->StatusText(), "Done...") << "step 100 leaves the status line alone";
}

TEST_F(LoadingScreenTest, TimerRunsEveryFiftyMillisecondsThroughTheMessageLoop) {
  int created = 0;
  // Terminating from the hook ends Run as soon as the window exists, so the clock stops at 100
  // steps of 50 ms, which is 5000.
  loading->OnGameWindowCreated = [&] {
    ++created;
    application.Terminate();
  };
  application.OnMessage = [](const UiEvent&) {};
  application.Run();
  EXPECT_EQ(created, 1);
  EXPECT_EQ(backend.Devices().clock.TickCount(), 100u * 50u);
}

TEST_F(LoadingScreenTest, LabelClickSkipsToTheLastStep) {
  Steps(10);
  UiEvent click;
  click.type = UiEvent::Type::LoadingClick;
  click.x = TForm1::kSpeedLabel.left + 5;
  click.y = TForm1::kSpeedLabel.top + 5;
  loading->HandleMessage(click);
  // The click moves the position from 10 to 99 without running the step that writes "Done...". The
  // next step is the hundredth, which opens the window and leaves the text of step 10 standing.
  EXPECT_EQ(loading->ProgressPosition(), 99);
  Steps(1);
  ASSERT_NE(MainForm, nullptr);
  EXPECT_EQ(loading->StatusText(), "Initializing...") << "Done... is never shown";
}

TEST_F(LoadingScreenTest, CancelEndsTheProgramWithoutAGameWindow) {
  Steps(40);
  UiEvent click;
  click.type = UiEvent::Type::LoadingClick;
  click.item = "SpeedButton1";
  loading->HandleMessage(click);
  EXPECT_TRUE(application.Terminated());
  EXPECT_EQ(MainForm, nullptr);
}

}  // namespace
