#include <gtest/gtest.h>

#include "fixtures/ScratchFolder.h"
#include "platform/VirtualKeys.h"
#include "programs/CommandLine.h"
#include "shell/StoredChoices.h"

namespace {

class StoredChoicesTest : public ::testing::Test {
 protected:
  StoredChoices Read(const std::string& text) {
    WriteFileText(file, text);
    return ReadStoredChoices([this] { return TRegistry(file); });
  }
  ScratchFolder folder;
  std::filesystem::path file = folder / "settings";
};

TEST_F(StoredChoicesTest, NothingStoredIsTheOriginalsStart) {
  const StoredChoices stored = ReadStoredChoices([this] { return TRegistry(file); });
  EXPECT_FALSE(std::filesystem::exists(file)) << "reading makes nothing";
  const GameOptions game = ResolveOptions(ParseCommandLine({}), stored);
  EXPECT_FALSE(game.startWindowed);
  EXPECT_FALSE(game.noSound);
  EXPECT_FALSE(game.showFps);
  EXPECT_TRUE(game.forceFeedback);
  EXPECT_EQ(game.scale, 1);
  EXPECT_EQ(game.language, Language::Turkish);
  EXPECT_EQ(game.controls, ControlKeys::Today());
  EXPECT_TRUE(game.settingsProblems.empty());
}

TEST_F(StoredChoicesTest, StoredChoicesStartTheGameAndTheCommandLineOverridesThem) {
  const StoredChoices stored = Read(
      "[Software\\Vostrak\\Rezavaviz]\n"
      "\"Fullscreen\"=dword:0\n\"Sound\"=dword:0\n\"ShowFPS\"=dword:1\n\"ForceFeedback\"=dword:0\n"
      "\"Scale\"=dword:3\n\"Language\"=\"en\"\n"
      "[Software\\Vostrak\\Rezavaviz\\Controls]\n\"Fire\"=\"x Enter\"\n\"Up\"=\"W\"\n\"FireButton\"=dword:3\n");
  EXPECT_TRUE(stored.problems.empty());
  const GameOptions game = ResolveOptions(ParseCommandLine({}), stored);
  EXPECT_TRUE(game.startWindowed);
  EXPECT_TRUE(game.noSound);
  EXPECT_TRUE(game.showFps);
  EXPECT_FALSE(game.forceFeedback);
  EXPECT_EQ(game.scale, 3);
  EXPECT_EQ(game.language, Language::English);
  ControlKeys expected = ControlKeys::Today();
  expected.keys[4] = {'X', VK_RETURN, 0};
  expected.keys[0] = {'W', 0, 0};
  expected.fireButton = 2;
  EXPECT_EQ(game.controls, expected);

  const GameOptions overridden = ResolveOptions(ParseCommandLine({"--scale", "2", "--language", "tr"}), stored);
  EXPECT_EQ(overridden.scale, 2);
  EXPECT_EQ(overridden.language, Language::Turkish);
}

TEST_F(StoredChoicesTest, WindowAndNoSoundOverrideAStoredFullScreenWithSound) {
  const StoredChoices stored = Read("[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:1\n\"Sound\"=dword:1\n");
  const GameOptions game = ResolveOptions(ParseCommandLine({"--window", "--no-sound"}), stored);
  EXPECT_TRUE(game.startWindowed);
  EXPECT_TRUE(game.noSound);
  EXPECT_FALSE(ResolveOptions(ParseCommandLine({}), stored).startWindowed);
}

struct DamagedCase {
  const char* label;
  const char* value;  // the line below [Software\Vostrak\Rezavaviz\Controls] or the options key
  bool controls;
  const char* reason;
};
class DamagedValueTest : public StoredChoicesTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedValueTest, IsReportedWithItsFileAndLineAndLeftOut) {
  const DamagedCase& c = GetParam();
  const StoredChoices stored =
      Read(std::string("# mine\n[Software\\Vostrak\\Rezavaviz") + (c.controls ? "\\Controls" : "") + "]\n\"Down\"=\"S\"\n" +
           c.value + "\n");
  ASSERT_EQ(stored.problems.size(), 1u);
  EXPECT_EQ(stored.problems[0].rfind(file.string() + ":4: ", 0), 0u) << stored.problems[0];
  EXPECT_NE(stored.problems[0].find(c.reason), std::string::npos) << stored.problems[0];
  ControlKeys expected = ControlKeys::Today();
  if (c.controls) expected.keys[1] = {'S', 0, 0};
  EXPECT_EQ(stored.controls, expected) << "today's keys for what was damaged, the rest as stored";
  EXPECT_FALSE(stored.scale);
  EXPECT_FALSE(stored.language);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    ::testing::Values(DamagedCase{"unknown_key", "\"Fire\"=\"Z Banana\"", true, "'Banana' is not a key name"},
                      DamagedCase{"menu_key", "\"Fire\"=\"F2\"", true, "F2 keeps its own use"},
                      DamagedCase{"escape", "\"Left\"=\"Esc\"", true, "Esc keeps its own use"},
                      DamagedCase{"four_keys", "\"Up\"=\"A B C D\"", true, "more than three keys"},
                      DamagedCase{"no_key", "\"Right\"=\"  \"", true, "no key"},
                      DamagedCase{"a_number", "\"Fire\"=dword:90", true, "Invalid data type for 'Fire'"},
                      DamagedCase{"pad_button", "\"FireButton\"=dword:0", true, "a pad button from 1 to 32"},
                      DamagedCase{"scale", "\"Scale\"=dword:40", false, "a window scale from 1 to 16"},
                      DamagedCase{"language", "\"Language\"=\"fr\"", false, "\"tr\" or \"en\", not \"fr\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoredChoicesTest, AFileThatCannotBeReadGivesTheOriginalsStartAndNoProblemOfItsOwn) {
  const StoredChoices stored = Read("[Software\\Vostrak\\Rezavaviz]\n\"Sound\"=dword:zero\n");
  EXPECT_TRUE(stored.problems.empty()) << "the options dialog reports it";
  EXPECT_FALSE(stored.sound);
}

TEST_F(StoredChoicesTest, StoringKeepsTheOtherValues) {
  Read("[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:1\n");
  const SettingsStore store = [this] { return TRegistry(file); };
  StoreValue(store, kOptionsKey, kSoundValue, 0);
  StoreValue(store, kControlsKey, "Fire", "X");
  const StoredChoices stored = ReadStoredChoices(store);
  EXPECT_EQ(stored.fullScreen, true);
  EXPECT_EQ(stored.sound, false);
  EXPECT_EQ(stored.controls.keys[4], (ActionKeys{'X', 0, 0}));
}

}  // namespace
