// The program's run owns its forms: however the message loop ends, the game
// window goes, which closes the sound and the display, and no global form
// reference is left naming a form that has gone.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include "backends/headless/HeadlessBackend.h"
#include "media/PngWriter.h"
#include "shell/LoadingForm.h"
#include "shell/MainForm.h"
#include "shell/PrefsForm.h"
#include "shell/TheZibboRure.h"

namespace {

struct RunEnd {
  const char* name;
  std::optional<std::string> screenshot;  // saved after pass 2
  const char* error;                      // what the run raises, or null
};

class ProgramRunTest : public ::testing::TestWithParam<RunEnd> {
 protected:
  std::ostringstream messages;
  HeadlessBackend backend{60, {}, messages};
};

TEST_P(ProgramRunTest, LeavesNoFormBehindAndClosesTheDevices) {
  const RunEnd& end = GetParam();
  backend.Ui().SetPassLimit(10);
  if (end.screenshot)
    backend.Ui().OnPassEnd([&](int pass) {
      const HeadlessScreen& screen = backend.Display();
      if (pass == 2) WritePng(*end.screenshot, screen.Width(), screen.Height(), screen.Pixels());
    });
  GameOptions options;
  options.skipLoading = true;
  bool soundWasOn = false;
  RunHooks hooks;
  hooks.gameWindowCreated = [&](TApplication&, TMainForm&) { soundWasOn = backend.Audio().IsOpen(); };

  if (end.error) {
    try {
      RunTheZibboRure(backend.Devices(), options, hooks);
      FAIL() << "the run did not raise the error";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(end.error), std::string::npos) << error.what();
    }
  } else {
    EXPECT_EQ(RunTheZibboRure(backend.Devices(), options, hooks), 0);
  }
  EXPECT_TRUE(soundWasOn) << "the game window had switched the sound on";
  EXPECT_GT(backend.Display().Presents(), 0) << "the game window had shown frames";
  EXPECT_FALSE(backend.Audio().IsOpen()) << "the sound is closed";
  EXPECT_FALSE(backend.Display().IsOpen()) << "the display is closed";
  EXPECT_EQ(MainForm, nullptr);
  EXPECT_EQ(Form1, nullptr);
  EXPECT_EQ(prefs, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, ProgramRunTest,
    ::testing::Values(RunEnd{"AtItsLastPass", std::nullopt, nullptr},
                      RunEnd{"ByAScreenshotThatCannotBeWritten", "/nonexistent-folder/shot.png",
                             "cannot write /nonexistent-folder/shot.png"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
