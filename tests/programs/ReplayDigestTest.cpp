// The replay digest takes the play state whole: whatever field of it a
// replay gets wrong, the check names the frame where it did.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "core/PlayStateFields.h"
#include "fixtures/GameWindow.h"
#include "programs/ReplayVerifier.h"
#include "shell/MainForm.h"

namespace {

constexpr int kFrames = 90;
constexpr int kChangedFrame = 60;

// A run of its own, from program start: a headless backend and a game
// window made as the loading screen makes it, then level 1.
class GameRun {
 public:
  GameRun() {
    application_.Title = "The Zibbo Rure";
    form_ = OpenGameWindow(application_, GameOptions{});
    form_->Services().StartScene(SceneId::Level1);
  }
  // One frame of the frame loop, then its digest.
  std::uint32_t Frame() {
    form_->DXTimerTimer(0);
    return FrameDigest(*form_);
  }
  TMainForm& Form() { return *form_; }

 private:
  std::ostringstream messages_;
  HeadlessBackend backend_{60, {}, messages_};
  TApplication application_{backend_.Devices()};
  GameWindow form_;
};

ReplayChecks RecordedRun() {
  ReplayChecks checks;
  GameRun run;
  for (int pass = 0; pass < kFrames; ++pass) checks.runs[pass] = FrameRun{1, run.Frame()};
  checks.lastPass = kFrames - 1;
  return checks;
}

std::vector<std::string> RecordedFieldNames() {
  std::vector<std::string> names;
  ForEachPlayField(Play, [&](const char* name, auto&, Recorded recorded) {
    if (recorded != Recorded::Never) names.push_back(name);
  });
  return names;
}

class ReplayDigestTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayDigestTest, AChangedFieldFailsTheReplayAtItsFrame) {
  const ReplayChecks checks = RecordedRun();
  ReplayVerifier verifier(checks, 60);
  GameRun replay;
  for (int pass = 0; pass < kChangedFrame; ++pass) {
    replay.Form().DXTimerTimer(0);
    ASSERT_EQ(verifier.Frame(pass, replay.Form()), ReplayVerifier::Verdict::Same) << "pass " << pass;
  }
  replay.Form().DXTimerTimer(0);
  ForEachPlayField(Play, [&](const char* name, auto& field, Recorded) {
    using Field = std::remove_reference_t<decltype(field)>;
    if (name == GetParam()) field = static_cast<Field>(static_cast<long long>(field) ^ 1);
  });
  EXPECT_EQ(verifier.Frame(kChangedFrame, replay.Form()), ReplayVerifier::Verdict::Differs);
  EXPECT_NE(verifier.Failure().find("first differing frame: pass " + std::to_string(kChangedFrame)), std::string::npos)
      << verifier.Failure();
}

INSTANTIATE_TEST_SUITE_P(EveryRecordedField, ReplayDigestTest, ::testing::ValuesIn(RecordedFieldNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
