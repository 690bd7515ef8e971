/*
 * Checks a settings store that keeps keys and named values in a text file, in the manner of a
 * registry. OpenKey reads the file and picks a key; a write reads the file afresh, changes what it
 * must and replaces the file; a second store then reads the result back. A key made by opening it
 * stays in memory until its first value is saved. The fixture gives each test a scratch folder of
 * its own, and the parameterised tests build on that fixture. Damaged or unreadable files must
 * raise an error and stay as they were.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "components/TRegistry.h"
#include "fixtures/ScopedVariable.h"
#include "fixtures/ScratchFolder.h"
#include "platform/ComponentError.h"

namespace {

// The leading backslash makes the path start at the root, whichever key is open at the time.
const char* const kKey = "\\Software\\Vostrak\\Rezavaviz";

// The message of the ComponentError a call raises; empty when it raises none.
template <class Call>
std::string ComponentErrorOf(Call call) {
  // An exception of another type is not caught here, so it fails the test instead of passing for
  // an expected error.
  try {
    call();
  } catch (const ComponentError& error) {
    return error.what();
  }
  return "";
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  // A fresh store on the same file, as a new start of the program would have; what it finds has
  // come through the disk.
  TRegistry Store() const { return TRegistry(file); }
  // A store on the file with the game's key open, created if need be.
  TRegistry OpenStore() const {
    TRegistry store = Store();
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(store.OpenKey(kKey, true));
    return store;
  }

  ScratchFolder folder;
  // The folder zibbo-rure is not made in advance, so a test can tell whether the store created it.
  std::filesystem::path file = folder / "zibbo-rure" / "settings";
};

TEST_F(SettingsStoreTest, MissingFileHoldsNothingAndOnlyAWrittenValueWritesIt) {
  TRegistry store = Store();
  EXPECT_FALSE(store.OpenKey(kKey, false));
  EXPECT_FALSE(store.ValueExists("Fullscreen"));
  EXPECT_FALSE(std::filesystem::exists(file));

  EXPECT_TRUE(store.OpenKey(kKey, true));
  EXPECT_FALSE(store.ValueExists("Fullscreen"));
  EXPECT_FALSE(std::filesystem::exists(folder / "zibbo-rure")) << "a key opened is no change: nothing, not even the folder, is made";
  // The key made above lives in that one store, so another store does not find it yet.
  EXPECT_FALSE(Store().OpenKey(kKey, false));

  store.WriteInteger("Fullscreen", 1);
  TRegistry reader = Store();
  ASSERT_TRUE(reader.OpenKey(kKey, false)) << "the key is saved with its first value";
  EXPECT_EQ(reader.ReadInteger("Fullscreen"), 1);
}

// A settings file that is a link to a file not made yet: a start that only
// reads its settings makes neither the file nor the folder the link names.
TEST_F(SettingsStoreTest, ADanglingLinkStaysDanglingUntilAValueIsWritten) {
  // The link's own folder is made, but not the one its target lies in, which the first write has
  // to create.
  std::filesystem::create_directories(file.parent_path());
  const std::filesystem::path target = folder / "elsewhere" / "settings";
  std::filesystem::create_symlink(target, file);
  TRegistry store = Store();
  ASSERT_TRUE(store.OpenKey(kKey, true));
  EXPECT_FALSE(store.ValueExists("Sound"));
  EXPECT_FALSE(std::filesystem::exists(target.parent_path()));
  store.WriteInteger("Sound", 0);
  // A save must replace the file the link names; replacing the path itself would turn the link
  // into a plain file.
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_NE(ReadFileText(target).find("\"Sound\"=dword:0"), std::string::npos);
}

// Two games storing their own choices at the same moment: every write
// succeeds, and neither undoes the other's by rewriting the file from what
// it read before the other's change.
TEST_F(SettingsStoreTest, TwoWritersAtOnceLoseNothing) {
  constexpr int kWrites = 300;
  // Each thread has its own store, its own value name and its own vector of failures, and the
  // vectors are read after the joins, so the test needs no lock.
  auto writeOwnValue = [this](const char* name, std::vector<std::string>& failures) {
    TRegistry store = OpenStore();
    for (int value = 1; value <= kWrites; ++value) {
      const std::string error = ComponentErrorOf([&] { store.WriteInteger(name, value); });
      if (!error.empty()) failures.push_back(error);
    }
  };
  std::vector<std::string> failuresA, failuresB;
  // A thread copies its arguments; std::ref makes it fill the vectors declared here.
  std::thread a(writeOwnValue, "Sound", std::ref(failuresA));
  std::thread b(writeOwnValue, "ShowFPS", std::ref(failuresB));
  a.join();
  b.join();
  EXPECT_EQ(failuresA, std::vector<std::string>{});
  EXPECT_EQ(failuresB, std::vector<std::string>{});
  TRegistry reader = OpenStore();
  // Both last values must have survived. A writer saving from an old copy of the file could put
  // the other's value back to an earlier number.
  EXPECT_EQ(reader.ReadInteger("Sound"), kWrites);
  EXPECT_EQ(reader.ReadInteger("ShowFPS"), kWrites);
  EXPECT_EQ(NamesIn(file.parent_path()), std::set<std::string>{"settings"}) << "no temporary file is left";
}

TEST_F(SettingsStoreTest, EveryChangeIsOnTheDiskAtOnceAndLeavesOnlyTheSettingsFile) {
  TRegistry writer = OpenStore();
  TRegistry reader = OpenStore();
  for (int value = 0; value < 5; ++value) {
    writer.WriteInteger("Fullscreen", value);
    // The reader opened its key before this write, so it has to open it again to pick up the new
    // value.
    ASSERT_TRUE(reader.OpenKey(kKey, false)) << "opening reads the file as it is now";
    EXPECT_EQ(reader.ReadInteger("Fullscreen"), value);
  }
  EXPECT_EQ(NamesIn(file.parent_path()), std::set<std::string>{"settings"}) << "no temporary file stays behind";
}

// What the page's store relies on to keep the browser's copy in step: each
// save, and only a save, is told, with the text the file then holds.
TEST_F(SettingsStoreTest, EachSavedChangeIsToldWithTheFilesText) {
  std::vector<std::string> told;
  // The callback gets the whole text of the file, not just the value that changed.
  TRegistry store(file, [&](const std::string& text) { told.push_back(text); });
  EXPECT_FALSE(store.OpenKey(kKey, false));
  EXPECT_TRUE(told.empty()) << "a key looked for is no change";
  ASSERT_TRUE(store.OpenKey(kKey, true));
  EXPECT_TRUE(told.empty()) << "a key made and not yet written is no change";
  store.WriteInteger("Fullscreen", 1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.back(), ReadFileText(file));
  store.WriteString("Language", "en");
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told.back(), ReadFileText(file));
  EXPECT_NE(told.back().find("\"Language\"=\"en\""), std::string::npos) << told.back();
  // The value is already 1, so the file is not saved again and the callback stays silent.
  store.WriteInteger("Fullscreen", 1);
  EXPECT_EQ(store.ReadInteger("Fullscreen"), 1);
  EXPECT_EQ(told.size(), 2u) << "a change to nothing and a read are not told";
}

TEST_F(SettingsStoreTest, ACopyThatCannotBeKeptFailsTheChange) {
  const auto refuse = [](const std::string&) { throw ComponentError("the copy is full"); };
  TRegistry store(file, refuse);
  ASSERT_TRUE(store.OpenKey(kKey, true));
  // What the callback throws comes out of the write, with the failing value's name put in front.
  EXPECT_EQ(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }),
            "Failed to set data for 'Fullscreen': the copy is full");
}

// A store in memory: every TRegistry made on the same text sees the others'
// changes, and nothing, not even its folder, comes to the disk.
TEST_F(SettingsStoreTest, AStoreInMemoryIsSharedByItsRegistriesAndTouchesNoFile) {
  auto text = std::make_shared<std::string>();
  // The path names the store in error messages; the contents live in the shared text.
  TRegistry writer(file, text);
  EXPECT_FALSE(writer.OpenKey(kKey, false));
  ASSERT_TRUE(writer.OpenKey(kKey, true));
  writer.WriteInteger("Fullscreen", 0);
  writer.WriteString("Language", "en");
  // Each entry carries its own key, so one call can write under several keys, whichever is open.
  const TRegistry::ValueWrite several[] = {{kKey, "Sound", 1}, {std::string(kKey) + "\\Controls", "Fire", "X"}};
  writer.WriteValues(several);
  TRegistry reader(file, text);
  ASSERT_TRUE(reader.OpenKey(kKey, false));
  EXPECT_EQ(reader.ReadInteger("Sound"), 1);
  EXPECT_EQ(reader.ReadInteger("Fullscreen"), 0);
  EXPECT_EQ(reader.ReadString("Language"), "en");
  EXPECT_NE(text->find("\"Language\"=\"en\""), std::string::npos) << *text;
  EXPECT_FALSE(std::filesystem::exists(file.parent_path())) << "nothing written, no folder made";

  *text = "[Software]\n\"broken";
  // rfind with position 0 tests whether the message starts with the given text. The broken value
  // is on the second line, hence the 2.
  EXPECT_EQ(ComponentErrorOf([&] { TRegistry(file, text).OpenKey(kKey, false); }).rfind(file.string() + ":2: ", 0), 0u)
      << "its damage is named as a file's is";
}

struct StoredText {
  const char* label;
  std::string key;
  std::string name;
  std::string text;
};
// Takes WithParamInterface and not TestWithParam, which would bring in a second copy of the test
// base class beside the one from SettingsStoreTest.
class StoredTextTest : public SettingsStoreTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(StoredTextTest, AnyNameAndTextComesBackAsWrittenAndTheFileStaysLineBased) {
  const StoredText& c = GetParam();
  TRegistry writer = Store();
  ASSERT_TRUE(writer.OpenKey(c.key, true));
  writer.WriteString(c.name, c.text);
  // A second value under an equally odd name shows that what follows the first one in the file
  // still reads correctly.
  writer.WriteInteger(c.name + " count", 7);

  TRegistry reader = Store();
  ASSERT_TRUE(reader.OpenKey(c.key, false));
  EXPECT_EQ(reader.ReadString(c.name), c.text);
  EXPECT_EQ(reader.ReadInteger(c.name + " count"), 7);
  // Read as unsigned, bytes of 0x80 and up count as large numbers and pass, so letters outside
  // ASCII may stand as they are. Control bytes other than the line end must have been escaped.
  for (unsigned char byte : ReadFileText(file))
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << "raw byte " << int(byte) << " in the file";
}

// The strings with NUL bytes are given with their lengths, as they would otherwise end at the
// first NUL. The last case holds bytes that are not valid UTF-8 and must still come back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredTextTest,
    ::testing::Values(StoredText{"plain", kKey, "Player", "Kahraman"}, StoredText{"empty", kKey, "", ""},
                      StoredText{"quotes_and_percent", "\\Zibbo \"Rure\" 100%", "say \"hi\" 100%", "50% \"off\""},
                      StoredText{"brackets_and_equals", "\\[x]=y\\]", "[x]=y", "]["},
                      StoredText{"line_breaks", "\\a\nb\\c\td", "a\nb\r\tc", "line 1\nline 2\n"},
                      StoredText{"nul_bytes", kKey, std::string("a\0b", 3), std::string("\0", 1)},
                      StoredText{"backslashes_in_values", kKey, "C:\\Games", "\\\\server\\zibbo\\"},
                      StoredText{"turkish", "\\Seçenekler\\çığüşö", "Çıkış", "işte bööle..."},
                      StoredText{"comment_and_padding", "\\# not a comment ", "  padded  ", "# kept "},
                      StoredText{"code_page_1254_bytes", "\\\xFD\xFE", "\xF0\xDD", "\xFE\x80\xFF"}),
    [](const auto& info) { return std::string(info.param.label); });

class StoredIntegerTest : public SettingsStoreTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(StoredIntegerTest, EveryThirtyTwoBitIntegerComesBackAsWritten) {
  // The writing store is gone by the end of this statement, so the next line has nothing but the
  // file to read from.
  OpenStore().WriteInteger("Fullscreen", GetParam());
  EXPECT_EQ(OpenStore().ReadInteger("Fullscreen"), GetParam());
}

// The two limits catch a conversion that loses the sign or overflows on the way to text or back.
INSTANTIATE_TEST_SUITE_P(Integers, StoredIntegerTest, ::testing::Values(0, 1, -1, 42, INT32_MIN, INT32_MAX));

TEST_F(SettingsStoreTest, NamesIgnoreTheCaseOfLettersAndKeepTheirFirstSpelling) {
  OpenStore().WriteInteger("Fullscreen", 1);
  TRegistry store = Store();
  ASSERT_TRUE(store.OpenKey("\\SOFTWARE\\vostrak\\REZAVAVIZ", false));
  EXPECT_EQ(store.ReadInteger("FULLSCREEN"), 1);
  // This changes the existing value instead of adding a second one, and the file keeps the
  // spelling Fullscreen from the first write.
  store.WriteInteger("fullSCREEN", 0);
  const std::string text = ReadFileText(file);
  EXPECT_NE(text.find("[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:0\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("fullSCREEN"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, PathsStartAtTheRootOrAtTheOpenKey) {
  TRegistry store = Store();
  ASSERT_TRUE(store.OpenKey("\\Software", true));
  // Without a leading backslash the path continues from the open key, so this reaches the same key
  // as kKey.
  ASSERT_TRUE(store.OpenKey("Vostrak\\Rezavaviz", true)) << "relative to \\Software";
  store.WriteInteger("Fullscreen", 5);
  EXPECT_EQ(OpenStore().ReadInteger("Fullscreen"), 5);

  store.CloseKey();
  // The doubled backslash and the one at the end produce empty names, which are dropped, so the
  // path still has three parts.
  EXPECT_TRUE(store.OpenKey("Software\\\\Vostrak\\Rezavaviz\\", false)) << "from the root once closed; empty names drop";
  EXPECT_TRUE(store.ValueExists("Fullscreen"));
}

TEST_F(SettingsStoreTest, WithNoKeyOpenNothingExistsAndNothingCanBeReadOrWritten) {
  TRegistry store = Store();
  EXPECT_FALSE(store.ValueExists("Fullscreen"));
  // Asking whether a value exists just answers false without an open key, but reading or writing
  // raises an error.
  EXPECT_EQ(ComponentErrorOf([&] { store.ReadInteger("Fullscreen"); }), "Failed to get data for 'Fullscreen'");
  EXPECT_EQ(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }), "Failed to set data for 'Fullscreen'");
  EXPECT_FALSE(std::filesystem::exists(file));
}

struct TypeCheck {
  const char* label;
  // The two stored values are optional; with both left out the test reads a value that does not
  // exist.
  std::optional<std::int32_t> storedInteger;
  std::optional<std::string> storedText;
  bool readInteger;
  const char* error;
};
class TypeCheckTest : public SettingsStoreTest, public ::testing::WithParamInterface<TypeCheck> {};

TEST_P(TypeCheckTest, ReadingTheWrongTypeOrAMissingValueFails) {
  const TypeCheck& c = GetParam();
  TRegistry store = OpenStore();
  if (c.storedInteger) store.WriteInteger("Fullscreen", *c.storedInteger);
  // Runs after the integer write, so when both are given the text replaces the integer, and its
  // type with it.
  if (c.storedText) store.WriteString("Fullscreen", *c.storedText);
  const std::string error = ComponentErrorOf([&] {
    if (c.readInteger)
      store.ReadInteger("Fullscreen");
    else
      store.ReadString("Fullscreen");
  });
  EXPECT_EQ(error, c.error);
}

// Types are not converted: the text "1" cannot be read as an integer, nor the integer 1 as text. A
// wrong type and a missing value have different messages.
INSTANTIATE_TEST_SUITE_P(
    Types, TypeCheckTest,
    ::testing::Values(TypeCheck{"text_read_as_integer", {}, "1", true, "Invalid data type for 'Fullscreen'"},
                      TypeCheck{"integer_read_as_text", 1, {}, false, "Invalid data type for 'Fullscreen'"},
                      TypeCheck{"missing_integer", {}, {}, true, "Failed to get data for 'Fullscreen'"},
                      TypeCheck{"missing_text", {}, {}, false, "Failed to get data for 'Fullscreen'"},
                      TypeCheck{"integer_replaced_by_text", 1, "yes", false, ""},
                      TypeCheck{"text_replaced_by_integer", 2, {}, true, ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, FileReadsAsADocumentOfKeysAndQuotedValues) {
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 1);
  store.WriteInteger("ForceFeedback", 0);
  store.WriteString("Player", "Zibbo \"Rure\" 100%");
  const std::string text = ReadFileText(file);
  // The comparison starts at the first key, so the wording of the opening comment is left free. In
  // values a quote is stored as %22 and a percent sign as %25, which keeps a quote inside the text
  // from ending it.
  EXPECT_EQ(text.substr(text.find("\n[")),
            "\n[Software\\Vostrak\\Rezavaviz]\n"
            "\"Fullscreen\"=dword:1\n"
            "\"ForceFeedback\"=dword:0\n"
            "\"Player\"=\"Zibbo %22Rure%22 100%25\"\n")
      << "keys implied by their subkeys are not written";
  EXPECT_EQ(text[0], '#') << "it opens with a comment on the format";
}

TEST_F(SettingsStoreTest, HandWrittenFileWithCommentsSpacesAndWindowsLineEndsReads) {
  // Covers what an editor may leave behind: Windows line ends, blank lines, and spaces round keys
  // and equals signs. %62 is the letter b, so the player reads as Zibbo, and [] stands for the
  // root key.
  WriteFileText(file,
                "# written by hand\r\n"
                "\r\n"
                "  [Software\\Vostrak\\Rezavaviz]  \r\n"
                "\"Fullscreen\" = dword:-5\r\n"
                "\"Player\"   =   \"Zi%62bo\"\r\n"
                "[]\r\n"
                "\"At the root\"=dword:3\r\n");
  TRegistry store = OpenStore();
  // The number after dword: is decimal and may carry a minus sign.
  EXPECT_EQ(store.ReadInteger("Fullscreen"), -5);
  EXPECT_EQ(store.ReadString("Player"), "Zibbo");
  EXPECT_TRUE(store.OpenKey("\\Software\\Vostrak", false)) << "a key's parents exist with it";
  // A lone backslash opens the root key itself.
  ASSERT_TRUE(store.OpenKey("\\", false));
  EXPECT_EQ(store.ReadInteger("at the root"), 3);
}

struct DamagedFile {
  const char* label;
  const char* text;
  int line;
};
class DamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, ErrorNamesFileAndLineAndTheFileIsNeverOverwritten) {
  WriteFileText(file, GetParam().text);
  TRegistry store = Store();
  // An error starts with the file, a colon and the line number, which is what lets a user find the
  // damage.
  const std::string where = file.string() + ":" + std::to_string(GetParam().line) + ": ";
  const std::string error = ComponentErrorOf([&] { store.OpenKey(kKey, true); });
  EXPECT_EQ(error.rfind(where, 0), 0u) << error;
  // The failed OpenKey left no key open, so this write has nowhere to go and cannot replace the
  // damaged file.
  EXPECT_NE(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }), "") << "no key is open";
  // The damage has nothing to do with the key asked for, so a new store opening a different key
  // must meet the same error.
  EXPECT_EQ(ComponentErrorOf([&] { Store().OpenKey("\\Other", true); }), error) << "creating any key is refused";
  EXPECT_EQ(ReadFileText(file), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedFileTest,
    ::testing::Values(DamagedFile{"stray_line", "hello\n", 1},
                      DamagedFile{"value_before_any_key", "\"Fullscreen\"=dword:1\n", 1},
                      DamagedFile{"key_not_closed", "# settings\n[Software\n", 2},
                      DamagedFile{"number_not_a_number", "[a]\n\"x\"=dword:one\n", 2},
                      DamagedFile{"number_too_big", "[a]\n\"x\"=dword:2147483648\n", 2},
                      DamagedFile{"text_not_closed", "[a]\n\"x\"=\"abc\n", 2},
                      DamagedFile{"name_not_closed", "[a]\n\"x=dword:1\n", 2},
                      DamagedFile{"no_equals_sign", "[a]\n\"x\" dword:1\n", 2},
                      DamagedFile{"junk_after_text", "[a]\n\"x\"=\"abc\" more\n", 2},
                      DamagedFile{"broken_escape", "[a]\n\n\"x%4\"=dword:1\n", 3}),
    [](const auto& info) { return std::string(info.param.label); });

// An error quotes what it found with its control bytes shown, never raw.
TEST_F(SettingsStoreTest, ErrorsShowControlBytesEscaped) {
  // Escape followed by [2J clears a terminal's screen, so printing it raw would act on the
  // terminal of whoever reads the message.
  WriteFileText(file, "[a]\n\"x\"=\"y\" \x1b[2J\x07\n");
  EXPECT_EQ(ComponentErrorOf([&] { Store().OpenKey(kKey, true); }),
            file.string() + ":2: unexpected '\\x1b[2J\\x07' after the text");
}

TEST_F(SettingsStoreTest, FileDamagedAfterOpeningIsNotOverwritten) {
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 1);
  WriteFileText(file, "[Software\\Vostrak\\Rezavaviz]\nFullscreen=1\n");
  const std::string error = ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 0); });
  EXPECT_EQ(error.rfind(file.string() + ":2: ", 0), 0u) << error;
  // Reading reports the same damage in the same words and does not fall back on the 1 written
  // earlier.
  EXPECT_EQ(ComponentErrorOf([&] { store.ReadInteger("Fullscreen"); }), error);
  EXPECT_EQ(ReadFileText(file), "[Software\\Vostrak\\Rezavaviz]\nFullscreen=1\n");
}

struct Unreadable {
  const char* label;
  // A plain function pointer is enough, since the lambdas given below capture nothing.
  void (*make)(const std::filesystem::path& file);
  const char* reason;
};
class UnreadableTest : public SettingsStoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableTest, SettingsThatCannotBeReadAreReportedAndLeftAlone) {
  GetParam().make(file);
  // The reason after the path is the system's own text for the error. A file that cannot be read
  // must not be taken for a missing one, or the next save would start from empty settings.
  EXPECT_EQ(ComponentErrorOf([&] { Store().OpenKey(kKey, true); }),
            "cannot read " + file.string() + ": " + GetParam().reason);
  EXPECT_EQ(NamesIn(file.parent_path()), std::set<std::string>{"settings"});
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadableTest,
    ::testing::Values(Unreadable{"a_folder", [](const auto& file) { std::filesystem::create_directories(file); },
                                 "Is a directory"},
                      Unreadable{"a_link_to_itself",
                                 [](const auto& file) {
                                   std::filesystem::create_directories(file.parent_path());
                                   // The target is the link's own name, relative to its folder, so
                                   // following it leads back to the link without end.
                                   std::filesystem::create_symlink(file.filename(), file);
                                 },
                                 "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, AKeyThatCannotBeSavedFailsItsFirstWrite) {
  // A plain file stands where the settings folder should be, so the folder cannot be made.
  WriteFileText(folder / "blocker", "not a folder");
  TRegistry store(folder / "blocker" / "settings");
  // Opening succeeds because nothing is saved yet; the trouble shows with the first write.
  EXPECT_TRUE(store.OpenKey(kKey, true));
  EXPECT_EQ(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }),
            "Failed to set data for 'Fullscreen': cannot write " + (folder / "blocker" / "settings").string() +
                ": Not a directory");
  EXPECT_EQ(ReadFileText(folder / "blocker"), "not a folder");
}

TEST_F(SettingsStoreTest, RefusedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 1);
  const std::string before = ReadFileText(file);
  // Declared outside the block, so that the checks run after the size limit has ended.
  std::string error;
  {
    FileSizeLimit diskRefusesToGrowFiles;
    error = ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 0); });
  }
  EXPECT_EQ(error, "Failed to set data for 'Fullscreen': cannot write " + file.string() + ": File too large");
  // The new text is not written over the old, so a write that fails part-way leaves the earlier
  // settings complete.
  EXPECT_EQ(ReadFileText(file), before);
  EXPECT_EQ(NamesIn(file.parent_path()), std::set<std::string>{"settings"});
}

// What real settings files never hold is refused with the file and line,
// not taken in: a key path of kilobytes (it once ran the stack out), a file
// of megabytes.
TEST_F(SettingsStoreTest, OversizedKeyPathsAndFilesAreRefused) {
  const std::string deep(8000, 'a');
  std::string path;
  // Two bytes a level make a path of 10000 bytes, far over the limit of 512.
  for (int level = 0; level < 5000; ++level) path += "a\\";
  WriteFileText(file, "# fine\n[" + path + "]\n");
  EXPECT_EQ(ComponentErrorOf([&] { Store().OpenKey(kKey, true); }),
            file.string() + ":2: a key path longer than 512 bytes");
  // Exactly at the limit, and so still accepted; this pins the boundary from the other side.
  WriteFileText(file, "[" + std::string(512, 'k') + "]\n\"x\"=dword:1\n");
  EXPECT_EQ(ComponentErrorOf([&] { Store().OpenKey(kKey, true); }), "") << "512 bytes are still a key";

  std::string big = "[a]\n";
  while (big.size() <= (1u << 20)) big += "# padding padding padding padding padding padding padding\n";
  // The file is otherwise valid, a key and comment lines, and ends just past 1048576 bytes, so its
  // size is the one thing to refuse.
  WriteFileText(file, big);
  EXPECT_EQ(ComponentErrorOf([&] { Store().OpenKey(kKey, true); }),
            "cannot read " + file.string() + ": larger than a settings file can be (1048576 bytes)");
  EXPECT_EQ(ReadFileText(file), big) << "and it is left as it was";
}

TEST_F(SettingsStoreTest, ManyKeysReadAndKeepTheirValues) {
  std::string text;
  for (int key = 0; key < 20000; ++key)
    text += "[Software\\Many\\K" + std::to_string(key) + "]\n\"V\"=dword:" + std::to_string(key) + "\n";
  WriteFileText(file, text);
  TRegistry store = Store();
  // Opens the last of the 20000 keys, spelled with a small k, so the search must ignore case here
  // too.
  ASSERT_TRUE(store.OpenKey("\\Software\\Many\\k19999", false));
  EXPECT_EQ(store.ReadInteger("v"), 19999);
  // K7 is also the start of K70 and K7000, so the name must match as a whole.
  ASSERT_TRUE(store.OpenKey("\\Software\\Many\\K7", false));
  EXPECT_EQ(store.ReadInteger("V"), 7);
}

// The file as the player keeps it: a start that creates the game's key
// must not harm it.
class PlayersFileTest : public SettingsStoreTest {
 protected:
  // The comments, the spaces after the last key and those round its equals sign would be lost if
  // the file were rebuilt from its values, and the tests compare the whole text.
  const std::string kMine =
      "# my settings, by hand\n"
      "[Software\\Vostrak\\Web]\n"
      "# the mirror is faster\n"
      "\"Address\"=\"https://mirror.example/\"\n"
      "\n"
      "[Software\\Vostrak\\Rezavaviz]  \n"
      "\"ForceFeedback\"=dword:0\n"
      "\"Fullscreen\" = dword:1\n";
};

TEST_F(PlayersFileTest, CommentsAndOrderStayAndOnlyTheChangeIsWritten) {
  WriteFileText(file, kMine);
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 0);
  store.WriteString("Player", "Zibbo");
  ASSERT_TRUE(store.OpenKey("\\Software\\New", true));
  store.WriteInteger("Made", 1);
  std::string expected = kMine;
  // 22 is the length of the old Fullscreen line without its line end. That line is rewritten in
  // the store's own form, without the spaces, and the new value goes after the last one of its
  // key.
  expected.replace(expected.find("\"Fullscreen\" = dword:1"), 22, "\"Fullscreen\"=dword:0\n\"Player\"=\"Zibbo\"");
  // A new key goes at the end of the file, after a blank line.
  expected += "\n[Software\\New]\n\"Made\"=dword:1\n";
  EXPECT_EQ(ReadFileText(file), expected);
}

TEST_F(PlayersFileTest, NothingIsWrittenWhenNothingChanged) {
  WriteFileText(file, kMine);
  struct stat was {};
  ::stat(file.c_str(), &was);
  TRegistry store = OpenStore();
  // The name differs in case but the value is the same, so this is no change and must not even
  // respell the name.
  store.WriteInteger("fullscreen", 1);
  store.WriteInteger("ForceFeedback", 0);
  struct stat now {};
  ::stat(file.c_str(), &now);
  // A save puts a new file in place of the old, which would have another inode number, so an equal
  // number means that no save took place.
  EXPECT_EQ(now.st_ino, was.st_ino) << "the file was not replaced";
  EXPECT_EQ(ReadFileText(file), kMine);
}

TEST_F(PlayersFileTest, ALinkedFileIsWrittenThroughAndItsModeKept) {
  const std::filesystem::path dotfiles = folder / "dotfiles";
  // The target holds a comment and no keys; it must keep that comment when the first key is added.
  WriteFileText(dotfiles / "zibbo-settings", "# from my dotfiles\n");
  ::chmod((dotfiles / "zibbo-settings").c_str(), 0644);
  std::filesystem::create_directories(file.parent_path());
  // The target is relative to the folder of the link, not to the folder the test runs in.
  std::filesystem::create_symlink("../dotfiles/zibbo-settings", file);
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 1);
  EXPECT_TRUE(std::filesystem::is_symlink(file)) << "the link stays a link";
  EXPECT_EQ(ReadFileText(dotfiles / "zibbo-settings"),
            "# from my dotfiles\n\n[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:1\n");
  struct stat target {};
  ::stat((dotfiles / "zibbo-settings").c_str(), &target);
  // The mask leaves out the file type and compares the permission bits. A file the store makes
  // itself gets 0600, so 0644 here shows that the mode was carried over from the old file.
  EXPECT_EQ(target.st_mode & 07777, 0644u) << "the mode the player gave it";
  // The save must not leave a temporary file beside the target either.
  EXPECT_EQ(NamesIn(dotfiles), std::set<std::string>{"zibbo-settings"});
}

TEST_F(PlayersFileTest, ANewFileIsTheOwnersAlone) {
  OpenStore().WriteInteger("Sound", 0);
  struct stat made {};
  ::stat(file.c_str(), &made);
  // Read and write for the owner and nothing for others.
  EXPECT_EQ(made.st_mode & 07777, 0600u);
}

// A write killed half-way leaves its temporary file; the next write clears
// those of our own pattern and nothing else.
TEST_F(PlayersFileTest, StaleTemporariesOfOurOwnAreRemovedAtTheNextWrite) {
  WriteFileText(file, kMine);
  const std::filesystem::path at = file.parent_path();
  // The one file here to be removed: a dot, the settings name, another dot and six characters.
  WriteFileText(at / ".settings.a1B2c3", "half a");
  // Opens with the game's own comment but has no dot in front; a file is judged by its name, so
  // this one stays.
  WriteFileText(at / "settings.Qx81Zt", "# The Zibbo Rure: the settings of this user, kept by the game.\n[a");
  WriteFileText(at / "settings.Zz99aa", "");
  WriteFileText(at / "settings.backup", "# my own copy\n");
  WriteFileText(at / "settings.old", "# The Zibbo Rure: the settings of this user");
  // Starts like a temporary file but ends in eight characters instead of six, so it is left alone.
  WriteFileText(at / ".settings.toolong1", "mine");
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 0);
  EXPECT_EQ(NamesIn(at), (std::set<std::string>{"settings", "settings.Qx81Zt", "settings.Zz99aa", "settings.backup",
                                                "settings.old", ".settings.toolong1"}));
}

struct Location {
  const char* label;
  // A null pointer stands for the variable not being set at all.
  const char* configHome;
  const char* expected;
};
class LocationTest : public ::testing::TestWithParam<Location> {};

TEST_P(LocationTest, UserStoreLivesUnderTheConfigurationFolder) {
  // Both variables are set before the store is asked for, since the path is worked out from them,
  // and this keeps the test independent of the real user's environment.
  ScopedVariable home("HOME", "/home/zibbo");
  ScopedVariable config("XDG_CONFIG_HOME", GetParam().configHome);
  EXPECT_EQ(TRegistry::ForCurrentUser().FileName(), GetParam().expected);
}

// An absolute XDG_CONFIG_HOME is used as it stands; a relative one is treated as if it were unset,
// and the path falls back to .config under HOME.
INSTANTIATE_TEST_SUITE_P(
    Folders, LocationTest,
    ::testing::Values(Location{"xdg_config_home", "/srv/config", "/srv/config/zibbo-rure/settings"},
                      Location{"unset", nullptr, "/home/zibbo/.config/zibbo-rure/settings"},
                      Location{"empty", "", "/home/zibbo/.config/zibbo-rure/settings"},
                      Location{"relative_is_ignored", "config", "/home/zibbo/.config/zibbo-rure/settings"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
