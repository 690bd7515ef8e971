/*
 * Takes the player's stored choices through a settings file in a scratch folder: text is written
 * there, read into StoredChoices, and resolved with a command line into the GameOptions a run
 * starts with. The first tests use files spelled out by hand, some with damaged values, and check
 * the options, the reported problems and what storing leaves in the file. Later ones draw their
 * cases from StoredChoiceTable, so a new row is tested for reading, storing, help and the manual
 * page as soon as it is added. The last compares the table with the README.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <set>
#include <sstream>

#include "fixtures/ScratchFolder.h"
#include "platform/VirtualKeys.h"
#include "programs/CommandLine.h"
#include "programs/ManualPage.h"
#include "shell/StoredChoices.h"

namespace {

class StoredChoicesTest : public ::testing::Test {
 protected:
  // The store handed to ReadStoredChoices is a function that opens a TRegistry on the file when
  // called, so the text has to be written first.
  StoredChoices Read(const std::string& text) {
    WriteFileText(file, text);
    return ReadStoredChoices([this] { return TRegistry(file); });
  }
  // Declared before file, which is built from it: members are initialised in the order of their
  // declaration.
  ScratchFolder folder;
  std::filesystem::path file = folder / "settings";
};

TEST_F(StoredChoicesTest, NothingStoredIsTheOriginalsStart) {
  // Goes round Read, which would create the file; here the reading has to cope with a file that
  // does not exist.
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
  // Two options have the opposite sense of their stored values: "Fullscreen" 0 turns startWindowed
  // on, and "Sound" 0 turns noSound on.
  EXPECT_TRUE(game.startWindowed);
  EXPECT_TRUE(game.noSound);
  EXPECT_TRUE(game.showFps);
  EXPECT_FALSE(game.forceFeedback);
  EXPECT_EQ(game.scale, 3);
  EXPECT_EQ(game.language, Language::English);
  ControlKeys expected = ControlKeys::Today();
  // Index 4 is Fire and index 0 is Up. Key names are read in either case, so "x" gives 'X', and a
  // stored text replaces the whole set of three: with "W" alone the other two slots become 0.
  expected.keys[4] = {'X', VK_RETURN, 0};
  expected.keys[0] = {'W', 0, 0};
  // The file counts pad buttons from 1 and fireButton counts from 0, so the stored 3 becomes 2.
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
  // The same stored values without the switches give full screen, so it was the command line that
  // changed the result above.
  EXPECT_FALSE(ResolveOptions(ParseCommandLine({}), stored).startWindowed);
}

struct DamagedCase {
  const char* label;
  const char* value;  // the line below [Software\Vostrak\Rezavaviz\Controls] or the options key
  bool controls;
  // A part of the message that has to occur in it, not the whole message.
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
  // The character is taken as unsigned because, where char is signed, bytes from 0x80 up would be
  // negative and count as below 0x20. The cases spell control bytes as %1B in the file and expect
  // \x1b in the message.
  EXPECT_TRUE(std::none_of(stored.problems[0].begin(), stored.problems[0].end(),
                           [](unsigned char c) { return c < 0x20 || c == 0x7F; }))
      << "control bytes from the file are shown escaped";
  ControlKeys expected = ControlKeys::Today();
  // "Down" means a key only under Controls. In the cases for the options key the same line stands
  // under the other heading, where it changes no key and adds no problem.
  if (c.controls) expected.keys[1] = {'S', 0, 0};
  EXPECT_EQ(ResolveOptions(ParseCommandLine({}), stored).controls, expected)
      << "today's keys for what was damaged, the rest as stored";
  // No case holds a usable scale or language, so both must be unset whichever one runs.
  EXPECT_FALSE(stored.Stored(kScaleValue));
  EXPECT_FALSE(stored.Stored(kLanguageValue));
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    ::testing::Values(DamagedCase{"unknown_key", "\"Fire\"=\"Z Banana\"", true, "'Banana' is not a key name"},
                      DamagedCase{"menu_key", "\"Fire\"=\"F2\"", true, "F2 keeps its own use"},
                      DamagedCase{"escape", "\"Left\"=\"Esc\"", true, "Esc keeps its own use"},
                      DamagedCase{"four_keys", "\"Up\"=\"A B C D\"", true, "more than three keys"},
                      DamagedCase{"no_key", "\"Right\"=\"  \"", true, "no key"},
                      DamagedCase{"a_number", "\"Fire\"=dword:90", true, "\"Fire\" is a text in quotes, not a number; today's keys are used"},
                      DamagedCase{"a_text_for_a_flag", "\"SoftenFlashes\"=\"1\"", false,
                                  "\"SoftenFlashes\" is a number (\"SoftenFlashes\"=dword:N), not a text; the default, dword:0, is used"},
                      DamagedCase{"a_text_for_full_screen", "\"Fullscreen\"=\"yes\"", false, "the default, dword:1, is used"},
                      DamagedCase{"a_text_for_a_number", "\"Scale\"=\"2\"", false, "not a text; scale 1 is used"},
                      DamagedCase{"control_bytes", "\"Language\"=\"%1B]0;owned%07%1B[2J\"", false,
                                  "not \"\\x1b]0;owned\\x07\\x1b[2J\""},
                      DamagedCase{"control_bytes_in_keys", "\"Fire\"=\"%1B[31mRED\"", true, "'\\x1b[31mRED'"},
                      DamagedCase{"pad_button", "\"FireButton\"=dword:0", true, "a pad button from 1 to 32"},
                      DamagedCase{"scale", "\"Scale\"=dword:40", false, "a window scale from 1 to 16"},
                      DamagedCase{"language", "\"Language\"=\"fr\"", false, "\"tr\" or \"en\", not \"fr\""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(StoredChoicesTest, EveryValueThatCannotBeUsedIsNamedWithItsLine) {
  const StoredChoices stored = Read(
      "[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=\"yes\"\n\"ForceFeedback\"=\"no\"\n\"SoftenFlashes\"=\"1\"\n"
      "\"Sound\"=dword:0\n\"ShowFPS\"=\"on\"\n\"Language\"=dword:1\n");
  ASSERT_EQ(stored.problems.size(), 5u);
  // In the order of the table of stored choices.
  const char* named[] = {":2: \"Fullscreen\"", ":3: \"ForceFeedback\"", ":6: \"ShowFPS\"", ":7: \"Language\"",
                         ":4: \"SoftenFlashes\""};
  for (std::size_t i = 0; i < stored.problems.size(); ++i)
    EXPECT_EQ(stored.problems[i].rfind(file.string() + named[i], 0), 0u) << stored.problems[i];
  EXPECT_EQ(stored.Stored(kSoundValue), ChoiceValue(false)) << "the good value among them is used";
}

TEST_F(StoredChoicesTest, AFileOpeningWithAByteOrderMarkIsReadAndKeepsIt) {
  const StoredChoices stored = Read("\xEF\xBB\xBF[Software\\Vostrak\\Rezavaviz]\n\"Language\"=\"en\"\n");
  // The message after << is evaluated only when the check fails, so problems[0] is not touched
  // while the list is empty.
  EXPECT_TRUE(stored.problems.empty()) << stored.problems[0];
  EXPECT_EQ(stored.Stored(kLanguageValue), ChoiceValue(Language::English));
  StoreChoice([this] { return TRegistry(file); }, Choice(kSoundValue), false);
  // The new line joins the existing section, which shows that the heading was recognised behind
  // the mark; otherwise a second heading would be needed.
  EXPECT_EQ(ReadFileText(file),
            "\xEF\xBB\xBF[Software\\Vostrak\\Rezavaviz]\n\"Language\"=\"en\"\n\"Sound\"=dword:0\n");
}

TEST_F(StoredChoicesTest, AFileThatCannotBeReadGivesTheOriginalsStartAndNoProblemOfItsOwn) {
  // Unlike the damaged values above, which are well formed but of the wrong kind or range, "zero"
  // after dword: makes the file itself unreadable. It therefore yields neither a value nor an
  // entry in problems.
  const StoredChoices stored = Read("[Software\\Vostrak\\Rezavaviz]\n\"Sound\"=dword:zero\n");
  EXPECT_TRUE(stored.problems.empty()) << "the options dialog reports it";
  EXPECT_FALSE(stored.Stored(kSoundValue));
}

TEST_F(StoredChoicesTest, StoringKeepsTheOtherValues) {
  // Called for the file it writes; what it reads is not needed.
  Read("[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:1\n");
  const SettingsStore store = [this] { return TRegistry(file); };
  StoreChoice(store, Choice(kSoundValue), false);
  // Fire is kept under the Controls key and Sound under the options key, so the two calls write to
  // different sections.
  StoreChoice(store, Choice("Fire"), ActionKeys{'X', 0, 0});
  const StoredChoices stored = ReadStoredChoices(store);
  EXPECT_EQ(stored.Stored(kFullScreenValue), ChoiceValue(true));
  EXPECT_EQ(stored.Stored(kSoundValue), ChoiceValue(false));
  EXPECT_EQ(stored.Stored("Fire"), ChoiceValue(ActionKeys{'X', 0, 0}));
}

// ------------------------------------------------- every row of the table

// A value of the row's type that a first start does not use.
ChoiceValue OtherThanDefault(const StoredChoice& choice) {
  // The tests need a value that differs from this one, or they could not tell a stored choice from
  // a missing one. A number row whose default equals its most, or a key row whose default is Q
  // alone, would break that.
  const ChoiceValue first = DefaultChoice(choice);
  switch (choice.type) {
    case StoredChoice::Type::Flag: return !std::get<bool>(first);
    case StoredChoice::Type::Number: return choice.most;
    case StoredChoice::Type::Language:
      return std::get<Language>(first) == Language::English ? Language::Turkish : Language::English;
    case StoredChoice::Type::Keys: return ActionKeys{'Q', 0, 0};
    case StoredChoice::Type::Text: return std::string("https://stored.example/");
  }
  // A type without a case above ends here with the default itself, so a new type needs its own
  // case.
  return first;
}

// The value's line as the settings file holds it.
std::string FileLine(const StoredChoice& choice, const ChoiceValue& value) {
  // Flags and numbers are written bare after dword:, the other types in quotes: "Sound"=dword:0
  // but "Language"="en". The text goes in unescaped, so a value containing a quote would not give
  // a valid line.
  const bool number = choice.type == StoredChoice::Type::Flag || choice.type == StoredChoice::Type::Number;
  const std::string text = ChoiceText(choice, value);
  return "\"" + std::string(choice.value) + "\"=" + (number ? "dword:" + text : "\"" + text + "\"");
}

// The heading leaves out the first character of the row's key, while OpenKey takes the key whole.
std::string Section(const StoredChoice& choice) { return "[" + std::string(choice.key).substr(1) + "]\n"; }

class EveryStoredChoice : public StoredChoicesTest, public ::testing::WithParamInterface<StoredChoice> {
 protected:
  // Looks the row up by its name, since the parameter is a copy that gtest holds.
  const StoredChoice& Row() const { return Choice(GetParam().value); }
};

// What is stored is the value read: from a file written by hand, and from
// one the game wrote; a run starts with it, or with the row's default when
// nothing is stored.
TEST_P(EveryStoredChoice, IsReadAndStoredAsTheFileSpellsIt) {
  const StoredChoice& choice = Row();
  const ChoiceValue value = OtherThanDefault(choice);
  const SettingsStore store = [this] { return TRegistry(file); };
  GameOptions first;
  // Nothing has been written yet, so this must come before StoreChoice to see a first start.
  ResolveChoices(first, {}, ReadStoredChoices(store));
  if (!choice.readWhenUsed) {
    EXPECT_EQ(choice.now(first), DefaultChoice(choice)) << "a first start";
  }

  StoreChoice(store, choice, value);
  // Heading and line are searched for as one piece: the file is new, so the stored value must come
  // directly below its heading.
  EXPECT_NE(ReadFileText(file).find(Section(choice) + FileLine(choice, value) + "\n"), std::string::npos)
      << ReadFileText(file);
  TRegistry settings(file);
  ASSERT_TRUE(settings.OpenKey(choice.key, false));
  // Reads this one row straight from the registry, so rows marked readWhenUsed are checked here
  // too, although ReadStoredChoices passes over them.
  EXPECT_EQ(ReadStoredChoice(settings, choice), value);

  // Replaces what the game wrote with the same line written by hand, so the reading is tested
  // apart from the storing.
  const StoredChoices stored = Read(Section(choice) + FileLine(choice, value) + "\n");
  EXPECT_TRUE(stored.problems.empty());
  GameOptions game;
  ResolveChoices(game, {}, stored);
  if (choice.readWhenUsed) {
    EXPECT_FALSE(stored.Stored(choice.value)) << "read when used, not at start";
    EXPECT_EQ(choice.now(game), choice.now(GameOptions{}));
  } else {
    EXPECT_EQ(stored.Stored(choice.value), value);
    EXPECT_EQ(choice.now(game), value) << "a run starts with what is stored";
  }
}

// Its option, where it has one, overrides what is stored for one run, and
// --help and the manual page list where it is kept and what it holds.
TEST_P(EveryStoredChoice, IsListedByHelpAndTheManualPageWithItsOption) {
  const StoredChoice& choice = Row();
  std::ostringstream page;
  WriteManualPage(page, "1.0", "2026-01-01");
  const std::string help = CommandLineHelp();
  const std::string where = "[" + std::string(choice.key).substr(1) + "] \"" + choice.value + "\"";
  auto roff = [](std::string text) {
    // Each backslash or hyphen becomes a two-character escape, and the step of 2 passes over both;
    // a step of 1 could find the hyphen just inserted and never end. "--no-sound" becomes
    // "\-\-no\-sound".
    for (std::size_t at = 0; (at = text.find_first_of("\\-", at)) != std::string::npos; at += 2)
      text.replace(at, 1, text[at] == '-' ? "\\-" : "\\e");
    return text;
  };
  EXPECT_NE(help.find(where), std::string::npos) << where;
  EXPECT_NE(page.str().find(roff(where)), std::string::npos) << roff(where);
  // Rows without an option are only listed, so the rest of the test does not apply to them.
  if (!choice.option) return;
  EXPECT_NE(help.find(choice.option), std::string::npos) << choice.option;
  EXPECT_NE(page.str().find("\\fB" + roff(choice.option) + "\\fR"), std::string::npos) << choice.option;

  const ChoiceValue value = OtherThanDefault(choice);
  std::vector<std::string> arguments{choice.option};
  if (choice.argument) arguments.push_back(ChoiceText(choice, value));
  const CommandLine line = ParseCommandLine(arguments);
  // The file holds the default, so the other value expected at the end can only have come from the
  // command line.
  const StoredChoices stored = Read(Section(choice) + FileLine(choice, DefaultChoice(choice)) + "\n");
  if (!choice.argument) {
    // A switch takes no argument and stands for the row's switchValue. Were that equal to the
    // default, giving the switch would change nothing.
    EXPECT_EQ(value, ParseChoiceArgument(choice, choice.switchValue)) << "a switch turns the default round";
  }
  EXPECT_EQ(choice.now(ResolveOptions(line, stored)), value);
}

// The row's value name also names the test, so two rows with the same name would clash here.
INSTANTIATE_TEST_SUITE_P(Table, EveryStoredChoice, ::testing::ValuesIn(StoredChoiceTable().begin(), StoredChoiceTable().end()),
                         [](const auto& info) { return std::string(info.param.value); });

// The README's settings list and the table name the same values.
TEST(StoredChoicesReadmeTest, ListsEveryStoredValueAndNoOther) {
  const std::string readme = ReadFileText(ZIBBO_README);
  // Without this heading find returns npos and substr throws std::out_of_range, which fails the
  // test.
  const std::string settings = readme.substr(readme.find("### Settings"));
  // Ends at the next second-level heading, or at the end of the text if there is none. A "###"
  // heading does not end it, as a space must follow the two hashes.
  const std::string section = settings.substr(0, settings.find("\n## "));
  std::set<std::string> listed;
  for (std::size_t at = 0; (at = section.find("\n    \"", at)) != std::string::npos;) {
    // Steps over the line break, four spaces and opening quote, so a line such as "Scale"=dword:3,
    // indented by four spaces, yields Scale.
    at += 6;
    listed.insert(section.substr(at, section.find('"', at) - at));
  }
  std::set<std::string> table;
  for (const StoredChoice& choice : StoredChoiceTable()) table.insert(choice.value);
  // Comparing sets catches a name missing on either side, but not a different order or a name
  // listed twice.
  EXPECT_EQ(listed, table);
}

}  // namespace
