/*
 * Checks how a list of argument strings becomes a CommandLine, or a CommandLineError whose text
 * gives the reason. The accepted cases parse once and read the fields back, first with no
 * arguments for the defaults, then with many options together. The refused cases run through one
 * parameterised test that looks for a piece of the message, and the last test searches the help
 * text for option names.
 */
#include <gtest/gtest.h>

#include "shell/CommandLine.h"

namespace {

TEST(CommandLineTest, NoOptionIsTheGameAsItAlwaysWas) {
  const CommandLine line = ParseCommandLine({});
  EXPECT_FALSE(line.headless);
  EXPECT_FALSE(line.game.startWindowed);
  EXPECT_FALSE(line.game.noSound);
  EXPECT_FALSE(line.game.skipLoading);
  EXPECT_FALSE(line.game.softenFlashes);
  EXPECT_EQ(line.scale, std::nullopt) << "the stored scale, else 1";
  EXPECT_EQ(line.language, std::nullopt) << "the stored language, else Turkish";
  EXPECT_EQ(line.fps, 60);
  EXPECT_FALSE(line.frames.has_value());
}

TEST(CommandLineTest, ReadsEveryOption) {
  const CommandLine line = ParseCommandLine({"--headless", "--script", "s.txt", "--frames", "90", "--trace", "t.jsonl",
                                             "--screenshot", "5:a.png", "--screenshot", "7:dir/b:c.png", "--window",
                                             "--no-sound", "--skip-loading", "--scale", "3", "--fps", "120",
                                             "--web-address", "https://x.example", "--record", "r.txt", "--verify",
                                             "--soften-flashes", "--language", "en"});
  EXPECT_TRUE(line.headless);
  EXPECT_EQ(line.scriptPath, "s.txt");
  EXPECT_EQ(line.frames, 90);
  EXPECT_EQ(line.tracePath, "t.jsonl");
  ASSERT_EQ(line.screenshots.size(), 2u);
  // The file name holds a colon itself, so "7:dir/b:c.png" must split at the first one, into pass
  // 7 and "dir/b:c.png".
  EXPECT_EQ(line.screenshots[1], (std::pair<int, std::string>{7, "dir/b:c.png"}));
  EXPECT_TRUE(line.game.startWindowed && line.game.noSound && line.game.skipLoading && line.game.softenFlashes);
  EXPECT_EQ(line.scale, 3);
  EXPECT_EQ(line.language, Language::English);
  EXPECT_EQ(line.fps, 120);
  EXPECT_EQ(line.game.webAddress, "https://x.example");
  EXPECT_EQ(line.recordPath, "r.txt");
  EXPECT_TRUE(line.verify);
}

struct BadCase {
  std::vector<std::string> arguments;
  // A piece of the expected message, not the whole, so the wording around it may change.
  const char* says;
};
class BadCommandLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, IsRefusedWithAReason) {
  try {
    ParseCommandLine(GetParam().arguments);
    // FAIL records the failure and returns, so arguments that parse never reach the handler; an
    // exception of another type is not caught here and fails the test too.
    FAIL() << "accepted";
  } catch (const CommandLineError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
  }
}

// The lone --script and --verify expect the complaint that they go with --headless, while
// --headless with --verify gets past that and is refused for the script it lacks.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"}, BadCase{{"--frames"}, "needs a value"},
                      BadCase{{"--frames", "ten"}, "whole number"}, BadCase{{"--scale", "0"}, "from 1 to 16"},
                      BadCase{{"--fps", "60x"}, "whole number"}, BadCase{{"--headless", "--screenshot", "a.png"}, "PASS:FILE"},
                      BadCase{{"--headless", "--screenshot", "3:"}, "PASS:FILE"},
                      BadCase{{"--script", "s.txt"}, "go with --headless"},
                      BadCase{{"--verify"}, "go with --headless"},
                      BadCase{{"--language", "de"}, "--language takes tr or en, not 'de'"},
                      BadCase{{"--headless", "--verify"}, "needs the --script"}));

TEST(CommandLineTest, HelpListsEveryOption) {
  const std::string help = CommandLineHelp();
  for (const char* option : {"--headless", "--script", "--frames", "--trace", "--screenshot", "--record", "--window",
                             "--no-sound", "--skip-loading", "--scale", "--fps", "--export-assets", "--web-address",
                             "--verify", "--soften-flashes", "--language", "--help", "--version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
