#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "platform/VirtualKeys.h"
#include "programs/CommandLine.h"
#include "programs/PlayerOptions.h"
#include "replay/Script.h"
#include "shell/RecordedChoices.h"

namespace {

// A run that plays with every choice a recording carries set other than its
// default.
GameOptions Unusual() {
  GameOptions game;
  game.showFps = true;
  game.language = Language::English;
  game.softenFlashes = true;
  game.controls.keys[0] = {'W', VK_UP, 0};
  game.controls.keys[4] = {'X', 0, 0};
  game.controls.fireButton = 2;
  game.webAddress = "https://example.com/zibbo";
  return game;
}

std::vector<std::string> Names(const std::vector<RecordedChoice>& choices) {
  std::vector<std::string> names;
  for (const RecordedChoice& choice : choices) names.push_back(choice.name);
  return names;
}

ReplayChecks Carrying(std::vector<RecordedChoice> choices) {
  ReplayChecks checks;
  for (std::size_t i = 0; i < choices.size(); ++i) choices[i].line = int(i) + 2;
  checks.choices = std::move(choices);
  return checks;
}

class RecordedChoicesTest : public ::testing::Test {
 protected:
  ScratchFolder folder;
  std::filesystem::path file = folder / "settings";
};

TEST_F(RecordedChoicesTest, ARecordingCarriesWhatChangesPlayOrThePictureAndNotTheRest) {
  EXPECT_EQ(Names(ChoicesToRecord(GameOptions{})),
            (std::vector<std::string>{"ShowFPS", "Language", "SoftenFlashes", "Up", "Down", "Left", "Right", "Fire",
                                      "FireButton", "Address"}))
      << "the display mode has its own line; sound, rumble and the window's scale change neither";
}

// A text a line cannot hold is no address the game would use, so the
// ending shows the default for it, and the recording carries the default.
TEST_F(RecordedChoicesTest, AnAddressALineCannotHoldIsCarriedAsTheDefault) {
  for (const char* address : {" https://example.com/", "https://example.com/\n", "https://exa\x7fmple.com/"}) {
    GameOptions game;
    game.webAddress = address;
    const std::vector<RecordedChoice> lines = ChoicesToRecord(game);
    EXPECT_EQ(lines.back().name, "Address");
    EXPECT_EQ(lines.back().value, Choice(kWebAddressValue).byDefault) << address;
  }
}

// What a run played with comes back in the replay, each recorded row alike,
// even the address a run reads only when it needs it.
TEST_F(RecordedChoicesTest, AReplayPlaysWithWhatTheRecordedRunPlayedWith) {
  const GameOptions played = Unusual();
  const GameOptions replayed = ReplayOptions(ParseCommandLine({}), Carrying(ChoicesToRecord(played)), "r.txt");
  for (const StoredChoice& row : StoredChoiceTable()) {
    if (!row.recorded || row.readWhenUsed) continue;
    EXPECT_EQ(ChoiceText(row, row.now(replayed)), ChoiceText(row, row.now(played))) << row.value;
  }
  const std::vector<RecordedChoice> again = ChoicesToRecord(replayed);
  const std::vector<RecordedChoice> first = ChoicesToRecord(played);
  ASSERT_EQ(again.size(), first.size());
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].value, first[i].value) << first[i].name;
}

// The player's own file, and the command line's values for what a recording
// carries, count for nothing: a recording without choice lines plays with the
// defaults. What it does not carry the command line still chooses. Stored
// changes stay in the replay's store.
TEST_F(RecordedChoicesTest, AReplayReadsAndWritesNoneOfThePlayersSettings) {
  const std::string players =
      "[Software\\Vostrak\\Rezavaviz]\n\"Language\"=\"en\"\n\"ShowFPS\"=dword:1\n\"Scale\"=dword:4\n"
      "[Software\\Vostrak\\Rezavaviz\\Controls]\n\"Fire\"=\"X\"\n";
  WriteFileText(file, players);
  CommandLine line = ParseCommandLine({"--language", "en", "--soften-flashes", "--scale", "3", "--no-sound"});
  const GameOptions game = ReplayOptions(line, ReplayChecks{}, "r.txt");
  const GameOptions defaults = ResolveOptions(ParseCommandLine({}), StoredChoices{});
  for (const StoredChoice& row : StoredChoiceTable()) {
    if (!row.recorded || row.readWhenUsed) continue;
    EXPECT_EQ(ChoiceText(row, row.now(game)), ChoiceText(row, row.now(defaults))) << row.value;
  }
  EXPECT_EQ(game.scale, 3);
  EXPECT_TRUE(game.noSound);
  StoreChoice(game.settings, Choice(kSoundValue), false);
  EXPECT_EQ(ReadFileText(file), players);
  EXPECT_EQ(ReadStoredChoices(game.settings).Stored(kSoundValue), ChoiceValue(false)) << "kept in the replay";
}

TEST_F(RecordedChoicesTest, AChoiceLineTheGameCannotUseIsNamedWithItsFileAndLine) {
  const struct {
    RecordedChoice line;
    const char* error;
  } cases[] = {
      {{4, "Fire", "Banana"}, "r.txt:4: '#choice Fire Banana': 'Banana' is not a key name"},
      {{5, "FireButton", "0"}, "r.txt:5: '#choice FireButton 0': takes a whole number from 1 to 32, not '0'"},
      {{6, "ShowFPS", "2"}, "r.txt:6: '#choice ShowFPS 2': takes 0 or 1, not '2'"},
      {{7, "Language", "de"}, "r.txt:7: '#choice Language de': takes tr or en, not 'de'"},
      {{8, "Sound", "0"}, "r.txt:8: '#choice Sound 0': is no choice a recording carries (they are ShowFPS, Language, "
                          "SoftenFlashes, Up, Down, Left, Right, Fire, FireButton, Address)"},
      {{9, "Fire", "\x1b[2J"}, "r.txt:9: '#choice Fire \\x1b[2J': '\\x1b[2J' is not a key name"},
  };
  for (const auto& c : cases) {
    try {
      ReplaySettings({c.line}, "r.txt");
      ADD_FAILURE() << "accepted: " << c.line.name << " " << c.line.value;
    } catch (const ScriptError& error) {
      EXPECT_STREQ(error.what(), c.error);
    }
  }
}

}  // namespace
