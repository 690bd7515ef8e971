// One reset between runs: a new run, and so every new game window (each
// fixture's included), finds everything a run changes as the first run did.
#include <functional>
#include <memory>

#include "fixtures/GameFixture.h"

namespace {

// One thing a run alters, paired with a test for its fresh state; asNew must be false right after
// change and true once a new run has begun.
struct RunChange {
  const char* what;
  std::function<void(GameWindowServices&)> change;
  std::function<bool(GameWindowServices&)> asNew;
};

const RunChange kChanges[] = {
    {"language", [](GameWindowServices& s) { s.Run().language = Language::English; },
     [](GameWindowServices& s) { return s.Run().language == Language::Turkish; }},
    {"ending page", [](GameWindowServices& s) { s.Run().endingPage = "https://zibbo.example/"; },
     [](GameWindowServices& s) { return s.Run().endingPage.empty(); }},
    {"credits position", [](GameWindowServices& s) { s.Run().creditsX = -300; },
     [](GameWindowServices& s) { return s.Run().creditsX == 0; }},
    {"score and lives", [](GameWindowServices& s) {
       s.AddScore(1500);
       Play.Lives = 2;
     },
     [](GameWindowServices&) { return Play.Score == 0 && Play.Lives == 0 && Play.Scene == SceneId::None; }},
    {"scene clock", [](GameWindowServices& s) {
       // Time has to pass before the update, or the scene clock could still read 0 and the change
       // would not show.
       s.Sleep(40);
       s.UpdateSceneTime();
     },
     [](GameWindowServices& s) { return s.SceneClock() == 0; }},
    {"last level input", [](GameWindowServices& s) { s.LastLevelInput() = InputBit(InputButton1); },
     [](GameWindowServices& s) { return s.LastLevelInput() == 0; }},
    {"level restart", [](GameWindowServices& s) {
       s.RequestLevelRestart(SceneId::Level1);
       s.StartScene(SceneId::Level1);
     },
     [](GameWindowServices& s) { return !s.LevelRestarted() && Play.NextScene == SceneId::None; }},
};

class NewRunTest : public GameFixture {
 protected:
  // Changes everything a run changes, checking that each change shows.
  void PlayARun() {
    for (const RunChange& c : kChanges) {
      // Without this check, a change that had no effect would let the later new-run check pass
      // while proving nothing.
      c.change(form->Services());
      EXPECT_FALSE(c.asNew(form->Services())) << c.what << " did not change";
    }
  }
  void ExpectANewRun() {
    for (const RunChange& c : kChanges) EXPECT_TRUE(c.asNew(form->Services())) << c.what;
  }
};

TEST_F(NewRunTest, PutsBackEverythingARunChanges) {
  PlayARun();
  // Turkish is passed because the language row in kChanges counts only that language as new.
  form->Services().NewRun(Language::Turkish);
  ExpectANewRun();
}

TEST_F(NewRunTest, EveryNewGameWindowStartsOne) {
  PlayARun();
  // The old window is destroyed before the next is built, so the two never exist together. NewRun
  // is not called here: creating the window must itself reset the run, and MainForm is then
  // pointed at it.
  form.reset();
  form = GameWindow(new TMainForm(application, options));
  MainForm = form.get();
  ExpectANewRun();
}

TEST_F(NewRunTest, TheRunStartsInTheLanguageItIsGiven) {
  // English differs from the language the other tests expect, so a reset that ignored its argument
  // would fail here.
  form->Services().NewRun(Language::English);
  EXPECT_EQ(form->Services().Run().language, Language::English);
}

}  // namespace
