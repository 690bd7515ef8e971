/*
 * Checks how arguments become a CommandLine, how ResolveOptions turns that into game options, and
 * that the help text covers what the parsers accept. Valid lines are compared field by field,
 * while refused ones go through a table of arguments and message fragments. The last test joins
 * three sources: the verb table, the game's script names and the printed help. It builds a sample
 * line for each verb and runs it through ParseScript, so table, parser and help have to agree.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "platform/UiEvent.h"
#include "programs/CommandLine.h"
#include "replay/Script.h"
#include "replay/ScriptVerbs.h"
#include "shell/ScriptedNames.h"

namespace {

TEST(CommandLineTest, NoOptionIsTheGameAsItAlwaysWas) {
  const CommandLine line = ParseCommandLine({});
  EXPECT_FALSE(line.headless);
  EXPECT_FALSE(line.game.skipLoading);
  EXPECT_TRUE(line.choices.empty()) << "the stored choices, else the first start's";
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
  // The value is split at its first colon, so 7:dir/b:c.png means pass 7 and a file name that
  // keeps its own colon.
  EXPECT_EQ(line.screenshots[1], (std::pair<int, std::string>{7, "dir/b:c.png"}));
  EXPECT_TRUE(line.game.skipLoading);
  // Window, sound, flashes, scale, language and web address are checked on the resolved options;
  // skipLoading above is read straight from the parsed line.
  const GameOptions game = ResolveOptions(line, {});
  EXPECT_TRUE(game.startWindowed && game.noSound && game.softenFlashes);
  EXPECT_EQ(game.scale, 3);
  EXPECT_EQ(game.language, Language::English);
  EXPECT_EQ(line.fps, 120);
  EXPECT_EQ(game.webAddress, "https://x.example");
  EXPECT_EQ(line.recordPath, "r.txt");
  EXPECT_TRUE(line.verify);
}

TEST(CommandLineTest, ReplayWatchesInTheWindowAndChecksHeadless) {
  const CommandLine watched = ParseCommandLine({"--replay", "r.txt", "--trace", "t.jsonl"});
  EXPECT_EQ(watched.replayPath, "r.txt");
  EXPECT_TRUE(watched.scriptPath.empty());
  EXPECT_FALSE(watched.verify);
  EXPECT_EQ(watched.tracePath, "t.jsonl") << "a trace in the window too";

  const CommandLine checked = ParseCommandLine({"--headless", "--replay", "r.txt"});
  // With --headless the recording moves to scriptPath and verify is switched on, leaving
  // replayPath empty. Without it, as above, replayPath is set and the other two are not.
  EXPECT_EQ(checked.scriptPath, "r.txt");
  EXPECT_TRUE(checked.verify) << "the same as --script r.txt --verify";
  EXPECT_TRUE(checked.replayPath.empty());
}

// Arguments that must be refused and a fragment of the reason, so the rest of the wording can
// change freely.
struct BadCase {
  std::vector<std::string> arguments;
  const char* says;
};
class BadCommandLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadCommandLineTest, IsRefusedWithAReason) {
  try {
    ParseCommandLine(GetParam().arguments);
    // Reached only when parsing raised nothing. By default FAIL records the failure and returns,
    // so the handler below does not see it.
    FAIL() << "accepted";
  } catch (const CommandLineError& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().says), std::string::npos) << error.what();
  }
}

// Includes near misses: 60x starts with a number but is not one, 0 is just below the lowest scale,
// and 3: has a pass but no file. Other rows use valid options in combinations that make no sense.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLineTest,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown option '--fullscreen'"}, BadCase{{"--frames"}, "needs a value"},
                      BadCase{{"--frames", "ten"}, "whole number"}, BadCase{{"--scale", "0"}, "from 1 to 16"},
                      BadCase{{"--fps", "60x"}, "whole number"}, BadCase{{"--headless", "--screenshot", "a.png"}, "PASS:FILE"},
                      BadCase{{"--headless", "--screenshot", "3:"}, "PASS:FILE"},
                      BadCase{{"--script", "s.txt"}, "go with --headless"},
                      BadCase{{"--verify"}, "go with --headless"},
                      BadCase{{"--language", "de"}, "--language takes tr or en, not 'de'"},
                      BadCase{{"--headless", "--verify"}, "needs the --script"},
                      BadCase{{"--replay"}, "needs a value"},
                      BadCase{{"--headless", "--replay", "r.txt", "--script", "s.txt"}, "leave out --script"},
                      BadCase{{"--replay", "r.txt", "--record", "again.txt"}, "nothing to --record"}));

TEST(CommandLineTest, HelpListsEveryOption) {
  const std::string help = CommandLineHelp();
  // This list is kept by hand, unlike the verbs below, so a new option is covered only once it is
  // added here.
  for (const char* option : {"--headless", "--script", "--frames", "--trace", "--screenshot", "--record", "--window",
                             "--no-sound", "--skip-loading", "--scale", "--fps", "--export-assets", "--web-address",
                             "--verify", "--soften-flashes", "--replay", "--language", "--help", "--version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

// The parser takes its verbs from the same table that --help prints, so a
// verb the parser accepts cannot be missing from the help, nor the names of
// the game's menu items and controls that a script may use. A key verb
// takes modifiers exactly when its help shows them.
TEST(CommandLineTest, HelpListsEveryScriptVerbTheParserTakes) {
  const std::string help = CommandLineHelp();
  const ScriptNames names = GameScriptNames();
  // A line's arguments, by the first word of what the verb takes.
  const std::map<std::string, std::string, std::less<>> samples{
      {"", ""}, {"KEY", "Space"}, {"TEXT", "kux"}, {"CODE", "254"}, {"ITEM", names.menuItems.front()},
      {"CONTROL", names.controls.front().first}, {"DX", "-3 2 1"}, {"X", "-32768 32767 0 9"},
      // A dialog's value stands in its ending's pass, which the next line closes.
      {"NAME", names.dialogLines.front().first + " 1\n0 dialog ok"}, {"ok|cancel", "cancel"}};
  for (const ScriptVerb& verb : ScriptVerbs()) {
    std::string usage = "PASS " + std::string(verb.word);
    if (!verb.arguments.empty()) usage += " " + std::string(verb.arguments);
    EXPECT_NE(help.find(usage), std::string::npos) << usage;
    // Takes the first word of the usage, or all of it when there is no space. A verb without
    // arguments gives an empty word, which has its own sample.
    const std::string_view takes = verb.arguments.substr(0, verb.arguments.find(' '));
    // A verb with a new kind of argument stops the test here until a sample for it is added above.
    ASSERT_TRUE(samples.contains(takes)) << verb.word << " takes " << verb.arguments;
    const std::string line = "0 " + std::string(verb.word) + " " + samples.find(takes)->second;
    const auto events = ParseScript(line, "help.txt", names);
    // One event is expected per line. Most samples have no line break and give 1; the dialog
    // sample has one, so it gives 2, and the verb under test is the first.
    ASSERT_EQ(events.size(), 1u + std::size_t(std::count(line.begin(), line.end(), '\n'))) << line;
    EXPECT_EQ(events[0].kind, verb.kind) << line;
    if (takes == "KEY") {
      const std::string modified = line + " alt shift ctrl";
      // Modifiers are tried on each KEY verb, whichever way its usage ends: either all three come
      // back as flags or the script is refused.
      if (verb.arguments.ends_with("[alt] [shift] [ctrl]"))
        EXPECT_EQ(ParseScript(modified, "help.txt", names).at(0).shift, unsigned(ssAlt | ssShift | ssCtrl)) << modified;
      else
        EXPECT_THROW(ParseScript(modified, "help.txt", names), ScriptError) << modified;
    }
  }
  for (const std::string& item : names.menuItems) {
    EXPECT_NE(help.find(item), std::string::npos) << item;
    EXPECT_NO_THROW(ParseScript("0 menu " + item, "help.txt", names)) << item;
  }
  for (const auto& [name, check] : names.dialogLines) EXPECT_NE(help.find(name), std::string::npos) << name;
  for (const auto& [word, control] : names.controls) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
    // The script's word and the control's own name can differ; the event must carry the latter.
    EXPECT_EQ(ParseScript("0 click " + word, "help.txt", names).at(0).text, control) << word;
  }
}

}  // namespace
