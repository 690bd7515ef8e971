/*
 * Drives the main form's menu handlers directly and checks what follows for the screen, the
 * window's placement, the frame timer, the caption and the sound. The handlers toggle, so each
 * click in a test builds on the state the one before it left. The fixtures open the game full
 * screen or in a window; the sound failure test instead assembles its own devices around an audio
 * output that cannot be opened.
 */
#include "fixtures/GameFixture.h"
#include "platform/ComponentError.h"

namespace {

class DisplayModesTest : public GameFixture {};
class WindowedDisplayTest : public WindowedGameFixture {};

TEST_F(DisplayModesTest, StartsFullScreenWithSoundAtTheTitle) {
  EXPECT_TRUE(form->OptionFullScreen->Checked);
  EXPECT_TRUE(form->OptionSound->Checked);
  EXPECT_FALSE(form->OptionShowFPS->Checked);
  EXPECT_FALSE(form->GamePause->Checked);
  EXPECT_EQ(Play.Scene, SceneId::Title);
  EXPECT_TRUE(Screen().FullScreen());
  EXPECT_EQ(form->dxdraw.Surface().Height(), 480);
  EXPECT_EQ(form->dxdraw.ColorTable, form->dxdraw.DefColorTable);
}

TEST_F(DisplayModesTest, FirstSwitchToAWindowRestoresNoPlacement) {
  // A recognisable placement: if the switch below put anything back, x would no longer be 1.
  backend.Ui().SetPlacement({1, 2, 3, 4, false});
  form->OptionFullScreenClick();
  EXPECT_FALSE(form->OptionFullScreen->Checked);
  EXPECT_FALSE(Screen().FullScreen());
  EXPECT_EQ(form->dxdraw.Surface().Height(), 476) << "the client area below the menu bar";
  EXPECT_EQ(backend.Ui().Placement().x, 1) << "nothing was stored at start";
}

TEST_F(DisplayModesTest, PlacementStoredOnTheWayToFullScreenIsPutBackOnce) {
  form->OptionFullScreenClick();  // to a window
  backend.Ui().SetPlacement({40, 50, 640, 476, false});
  form->OptionFullScreenClick();  // to full screen: stores 40, 50
  // Moves the window off the stored place, so 40, 50 can only come back through the restore.
  backend.Ui().SetPlacement({0, 0, 640, 480, false});
  form->OptionFullScreenClick();  // back to a window: puts it back
  EXPECT_EQ(backend.Ui().Placement().x, 40);
  EXPECT_EQ(backend.Ui().Placement().y, 50);
  // A second round with another place shows that each switch to full screen replaces the stored
  // placement; a stale one would give 40 again.
  backend.Ui().SetPlacement({7, 7, 640, 476, false});
  form->OptionFullScreenClick();  // stores 7, 7
  form->OptionFullScreenClick();
  EXPECT_EQ(backend.Ui().Placement().x, 7);
}

TEST_F(DisplayModesTest, ToggleWhilePausedResumesFramesButKeepsTheCheck) {
  form->GamePauseClick();
  ASSERT_FALSE(form->DXTimer.Enabled());
  // The switch starts the stopped timer again but leaves the menu check alone, so from here on the
  // two disagree.
  form->OptionFullScreenClick();
  EXPECT_TRUE(form->DXTimer.Enabled());
  EXPECT_TRUE(form->GamePause->Checked);
  // The check is still set, so this click counts as the end of the pause: it clears the check, and
  // the timer simply keeps running.
  form->GamePauseClick();
  EXPECT_FALSE(form->GamePause->Checked);
  EXPECT_TRUE(form->DXTimer.Enabled());
}

TEST_F(DisplayModesTest, PauseChangesNoCaptionButDeactivationDoes) {
  form->GamePauseClick();
  EXPECT_EQ(form->Caption(), "The Zibbo Rure");
  // Ends the pause first, so that the caption change below comes from the deactivation alone.
  form->GamePauseClick();
  form->DXTimerDeactivate();
  EXPECT_EQ(form->Caption(), "The Zibbo Rure [Paused]");
  form->DXTimerActivate();
  EXPECT_EQ(form->Caption(), "The Zibbo Rure");
}

TEST_F(DisplayModesTest, SoundOffReleasesTheOutputAndOnOpensItAgain) {
  form->OptionSoundClick();
  EXPECT_FALSE(form->OptionSound->Checked);
  EXPECT_FALSE(form->DXSound.Initialized());
  // Throws away the events logged so far; the next Take then holds only what PlaySound adds.
  application.Events.Take();
  form->Services().PlaySound("Explosion", false);
  EXPECT_TRUE(application.Events.Take().empty()) << "nothing plays with sound off";
  form->OptionSoundClick();
  EXPECT_TRUE(form->DXSound.Initialized());
  form->Services().PlaySound("Explosion", false);
  EXPECT_EQ(application.Events.Take(), std::vector<std::string>{"sound:Explosion"});
}

TEST_F(DisplayModesTest, FrameRateTextReadsZeroDuringTheFirstSecond) {
  form->OptionShowFPSClick();
  form->Services().StartScene(SceneId::GameOver);
  // Clears the surface, so that old white pixels cannot be counted as text.
  form->dxdraw.Surface().Fill(0);
  form->DXTimerTimer(0);
  EXPECT_EQ(form->DXTimer.FrameRate(), 0);
  // The text lands at (5, 37) in white.
  const std::uint8_t white = form->dxdraw.ColorMatch(MakeEntry(255, 255, 255));
  // Counts by palette index, in the band from x 5 to 299 and y 37 to 59. The limit of 50 only
  // shows that text was drawn, without tying the test to exact glyph shapes.
  int whitePixels = 0;
  for (int y = 37; y < 60; ++y)
    for (int x = 5; x < 300; ++x) whitePixels += Screen().Frame().At(x, y) == white;
  EXPECT_GT(whitePixels, 50);
}

TEST_F(WindowedDisplayTest, StartsInAWindowWhenAsked) {
  EXPECT_FALSE(form->OptionFullScreen->Checked);
  EXPECT_FALSE(Screen().FullScreen());
  EXPECT_FALSE(form->dxdraw.CanPaletteAnimation());
}

}  // namespace

namespace {

// A machine whose sound card cannot be opened.
class NoSoundCard : public AudioOut {
 public:
  // Fails with the component error the form has to absorb when it opens the sound at start and
  // again when the option is clicked.
  void Open() override { throw ComponentError("no sound card"); }
  void Close() override {}
  SoundHandle Prepare(std::span<const std::uint8_t>) override { return 0; }
  Voice NewVoice() override { return 0; }
  // Reaching this fails the test, which is how the silent PlaySound at the end of the test below
  // is checked.
  void Play(Voice, SoundHandle, bool) override { ADD_FAILURE() << "nothing may play"; }
  void Stop(Voice) override {}
  bool Playing(Voice) override { return false; }
};

TEST(SoundFailureTest, AFailedOpenLeavesSoundUncheckedAndTheGameSilent) {
  std::ostringstream messages;
  HeadlessBackend headless{60, {}, messages};
  NoSoundCard card;
  Backend& d = headless.Devices();
  // The headless devices with only the audio output exchanged. headless and card are declared
  // before the application and the form, so they outlive both.
  Backend devices{d.clock, d.screen, card, d.input, d.feedback, d.ui};
  TApplication application{devices};
  application.Title = "The Zibbo Rure";
  GameWindow form = OpenGameWindow(application, GameOptions{});
  EXPECT_FALSE(form->OptionSound->Checked);
  EXPECT_EQ(Play.Scene, SceneId::Title) << "the game goes on to the title";
  EXPECT_TRUE(messages.str().empty()) << "no message is shown";
  // Asks for sound once more; the card fails again, so the check must stay off.
  form->OptionSoundClick();
  EXPECT_FALSE(form->OptionSound->Checked);
  form->Services().PlaySound("Explosion", false);
}

}  // namespace
