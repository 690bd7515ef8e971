/*
 * Drives TRegistry, a store of integers and texts under nested keys in one settings file, through
 * its own calls and through the raw text of that file. Tests write with one store object and read
 * with another on the same path, so what comes back must have passed through the file. The
 * parameterised suites feed tables of awkward names, wrong types, damaged files and unreadable
 * paths through one body each. Failures are compared as message text, and most failure cases also
 * check that what was on disk is still there unchanged. The last suite needs no file: it checks
 * where the user's store is placed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "../fixtures/ScopedVariable.h"
#include "../fixtures/ScratchFolder.h"
#include "platform/ComponentError.h"
#include "platform/TRegistry.h"

namespace {

// The leading backslash makes the path start at the root whatever key is open. The file's own
// headers omit it: this key is saved as [Software\Vostrak\Rezavaviz].
const char* const kKey = "\\Software\\Vostrak\\Rezavaviz";

// The message of the ComponentError a call raises; empty when it raises none.
template <class Call>
std::string ComponentErrorOf(Call call) {
  try {
    call();
  } catch (const ComponentError& error) {
    // Other exception types are not caught here, so they leave the helper and GoogleTest fails the
    // test instead of mistaking them for an expected error.
    return error.what();
  }
  return "";
}

class SettingsStoreTest : public ::testing::Test {
 protected:
  // Builds a new object on each call, with no key open yet. Two calls therefore give two stores
  // that share nothing but the path.
  TRegistry Store() const { return TRegistry(file); }
  // A store on the file with the game's key open, created if need be.
  TRegistry OpenStore() const {
    TRegistry store = Store();
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a store.
    EXPECT_TRUE(store.OpenKey(kKey, true));
    return store;
  }

  ScratchFolder folder;
  // Initialised from folder, so it must stay declared after it. The fixture does not make the
  // zibbo-rure level; the first save has to.
  std::filesystem::path file = folder / "zibbo-rure" / "settings";
};

TEST_F(SettingsStoreTest, MissingFileHoldsNothingAndOnlyCreatingAKeyWritesIt) {
  TRegistry store = Store();
  // Opening without the create flag must fail and also leave no trace, which is why the file is
  // looked for two lines below.
  EXPECT_FALSE(store.OpenKey(kKey, false));
  EXPECT_FALSE(store.ValueExists("Fullscreen"));
  EXPECT_FALSE(std::filesystem::exists(file));

  EXPECT_TRUE(store.OpenKey(kKey, true));
  EXPECT_TRUE(std::filesystem::exists(file)) << "the folder is made as needed";
  EXPECT_TRUE(Store().OpenKey(kKey, false)) << "the new key is saved at once";
}

TEST_F(SettingsStoreTest, EveryChangeIsOnTheDiskAtOnceAndLeavesOnlyTheSettingsFile) {
  TRegistry writer = OpenStore();
  // The reader opens its key before any value is written. It can see 0, 1, 2, 3 and 4 in turn only
  // if reads go back to the file instead of using a copy taken at opening.
  TRegistry reader = OpenStore();
  for (int value = 0; value < 5; ++value) {
    writer.WriteInteger("Fullscreen", value);
    EXPECT_EQ(reader.ReadInteger("Fullscreen"), value);
  }
  EXPECT_EQ(NamesIn(file.parent_path()), std::set<std::string>{"settings"}) << "no temporary file stays behind";
}

// One round trip. Key, name and text are std::string because some rows hold NUL bytes, where a
// plain C string would end early.
struct StoredText {
  const char* label;
  std::string key;
  std::string name;
  std::string text;
};
// The fixture already derives from ::testing::Test, so the parameter comes from
// WithParamInterface; TestWithParam would add a second Test base.
class StoredTextTest : public SettingsStoreTest, public ::testing::WithParamInterface<StoredText> {};

TEST_P(StoredTextTest, AnyNameAndTextComesBackAsWrittenAndTheFileStaysLineBased) {
  const StoredText& c = GetParam();
  TRegistry writer = Store();
  ASSERT_TRUE(writer.OpenKey(c.key, true));
  writer.WriteString(c.name, c.text);
  // A second value whose name extends the first. It would be lost or garbled if an odd name or
  // text spilled over into the next line of the file.
  writer.WriteInteger(c.name + " count", 7);

  TRegistry reader = Store();
  ASSERT_TRUE(reader.OpenKey(c.key, false));
  EXPECT_EQ(reader.ReadString(c.name), c.text);
  EXPECT_EQ(reader.ReadInteger(c.name + " count"), 7);
  // The loop variable is unsigned so that bytes from 0x80 up pass: as a signed char 0xFE would be
  // -2 and fail the comparison with 0x20. Tabs, carriage returns and NULs must not appear raw.
  for (unsigned char byte : ReadFileText(file))
    EXPECT_TRUE(byte == '\n' || (byte >= 0x20 && byte != 0x7F)) << "raw byte " << int(byte) << " in the file";
}

// The NUL rows pass an explicit length, since "a\0b" without the 3 would become just "a". The last
// row is not valid UTF-8, so the store has to carry bytes through without checking or converting
// them.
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
  // This temporary store is gone at the end of the statement, so the next line depends on the file
  // alone.
  OpenStore().WriteInteger("Fullscreen", GetParam());
  EXPECT_EQ(OpenStore().ReadInteger("Fullscreen"), GetParam());
}

// INT32_MIN is the hard one: its digits, 2147483648, do not fit a positive 32-bit integer, so they
// are acceptable only together with the minus sign. The damaged files below include the same
// digits without it.
INSTANTIATE_TEST_SUITE_P(Integers, StoredIntegerTest, ::testing::Values(0, 1, -1, 42, INT32_MIN, INT32_MAX));

TEST_F(SettingsStoreTest, NamesIgnoreTheCaseOfLettersAndKeepTheirFirstSpelling) {
  OpenStore().WriteInteger("Fullscreen", 1);
  TRegistry store = Store();
  ASSERT_TRUE(store.OpenKey("\\SOFTWARE\\vostrak\\REZAVAVIZ", false));
  EXPECT_EQ(store.ReadInteger("FULLSCREEN"), 1);
  // Must change the value stored as Fullscreen, not add a second one. The file then holds
  // "Fullscreen"=dword:0 under the key as first spelled, and the new spelling appears nowhere.
  store.WriteInteger("fullSCREEN", 0);
  const std::string text = ReadFileText(file);
  EXPECT_NE(text.find("[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:0\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("fullSCREEN"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, PathsStartAtTheRootOrAtTheOpenKey) {
  TRegistry store = Store();
  ASSERT_TRUE(store.OpenKey("\\Software", true));
  // Without a leading backslash the path is added to the open key, giving
  // \Software\Vostrak\Rezavaviz. The read through OpenStore, which uses the full path, proves that
  // both lead to the same place.
  ASSERT_TRUE(store.OpenKey("Vostrak\\Rezavaviz", true)) << "relative to \\Software";
  store.WriteInteger("Fullscreen", 5);
  EXPECT_EQ(OpenStore().ReadInteger("Fullscreen"), 5);

  store.CloseKey();
  // The create flag is false, so this succeeds only if the doubled and trailing backslashes still
  // resolve to the key made above.
  EXPECT_TRUE(store.OpenKey("Software\\\\Vostrak\\Rezavaviz\\", false)) << "from the root once closed; empty names drop";
  EXPECT_TRUE(store.ValueExists("Fullscreen"));
}

TEST_F(SettingsStoreTest, WithNoKeyOpenNothingExistsAndNothingCanBeReadOrWritten) {
  TRegistry store = Store();
  EXPECT_FALSE(store.ValueExists("Fullscreen"));
  // Reading and writing raise an error, while ValueExists above just answers false. The refused
  // write must not create the file either.
  EXPECT_EQ(ComponentErrorOf([&] { store.ReadInteger("Fullscreen"); }), "Failed to get data for 'Fullscreen'");
  EXPECT_EQ(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }), "Failed to set data for 'Fullscreen'");
  EXPECT_FALSE(std::filesystem::exists(file));
}

// What to store under one name, how to read it back, and the message expected. An empty message
// means that the read must succeed.
struct TypeCheck {
  const char* label;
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
  // Runs after the integer write, so when a row gives both, the text is the later value. With 1
  // and then "yes", reading text must work, which shows that a write may change a value's type.
  if (c.storedText) store.WriteString("Fullscreen", *c.storedText);
  const std::string error = ComponentErrorOf([&] {
    if (c.readInteger)
      store.ReadInteger("Fullscreen");
    else
      store.ReadString("Fullscreen");
  });
  EXPECT_EQ(error, c.error);
}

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
  // Cuts from the first line that opens with a bracket, skipping the leading comment, and compares
  // to the very end, so nothing may follow. Values stand in the order written. In the text, a
  // quote becomes %22 and a percent sign %25, their hexadecimal codes.
  EXPECT_EQ(text.substr(text.find("\n[")),
            "\n[Software\\Vostrak\\Rezavaviz]\n"
            "\"Fullscreen\"=dword:1\n"
            "\"ForceFeedback\"=dword:0\n"
            "\"Player\"=\"Zibbo %22Rure%22 100%25\"\n")
      << "keys implied by their subkeys are not written";
  EXPECT_EQ(text[0], '#') << "it opens with a comment on the format";
}

TEST_F(SettingsStoreTest, HandWrittenFileWithCommentsSpacesAndWindowsLineEndsReads) {
  // Covers what the store accepts but does not write itself: padding, spaces around the equals
  // sign, and an escape for a character that needs none. %62 is b, so Zi%62bo reads as Zibbo. The
  // header [] names the root key.
  WriteFileText(file,
                "# written by hand\r\n"
                "\r\n"
                "  [Software\\Vostrak\\Rezavaviz]  \r\n"
                "\"Fullscreen\" = dword:-5\r\n"
                "\"Player\"   =   \"Zi%62bo\"\r\n"
                "[]\r\n"
                "\"At the root\"=dword:3\r\n");
  TRegistry store = OpenStore();
  EXPECT_EQ(store.ReadInteger("Fullscreen"), -5);
  EXPECT_EQ(store.ReadString("Player"), "Zibbo");
  EXPECT_TRUE(store.OpenKey("\\Software\\Vostrak", false)) << "a key's parents exist with it";
  ASSERT_TRUE(store.OpenKey("\\", false));
  EXPECT_EQ(store.ReadInteger("at the root"), 3);
}

// A file's text and the line the error must name, counted from 1 with comments and blank lines
// included.
struct DamagedFile {
  const char* label;
  const char* text;
  int line;
};
class DamagedFileTest : public SettingsStoreTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, ErrorNamesFileAndLineAndTheFileIsNeverOverwritten) {
  WriteFileText(file, GetParam().text);
  TRegistry store = Store();
  const std::string where = file.string() + ":" + std::to_string(GetParam().line) + ": ";
  const std::string error = ComponentErrorOf([&] { store.OpenKey(kKey, true); });
  // rfind with position 0 tests for a prefix: the message must begin with path, line and colon,
  // but the wording after that is left free.
  EXPECT_EQ(error.rfind(where, 0), 0u) << error;
  EXPECT_NE(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }), "") << "no key is open";
  // A fresh store asking for an unrelated key gets the same error, so the file is refused as a
  // whole and not just for the key that holds the bad line.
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

TEST_F(SettingsStoreTest, FileDamagedAfterOpeningIsNotOverwritten) {
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 1);
  WriteFileText(file, "[Software\\Vostrak\\Rezavaviz]\nFullscreen=1\n");
  const std::string error = ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 0); });
  EXPECT_EQ(error.rfind(file.string() + ":2: ", 0), 0u) << error;
  EXPECT_EQ(ComponentErrorOf([&] { store.ReadInteger("Fullscreen"); }), error);
  EXPECT_EQ(ReadFileText(file), "[Software\\Vostrak\\Rezavaviz]\nFullscreen=1\n");
}

struct Unreadable {
  const char* label;
  // A plain function pointer, which works because the lambdas in the table capture nothing. Each
  // puts something unreadable at the settings path.
  void (*make)(const std::filesystem::path& file);
  const char* reason;
};
class UnreadableTest : public SettingsStoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableTest, SettingsThatCannotBeReadAreReportedAndLeftAlone) {
  GetParam().make(file);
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
                                   // The target is the bare file name, resolved in the link's own
                                   // folder, so settings points to settings and following it never
                                   // ends. The folder must exist first, as create_symlink does not
                                   // make it.
                                   std::filesystem::create_symlink(file.filename(), file);
                                 },
                                 "Too many levels of symbolic links"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsStoreTest, KeyThatCannotBeSavedIsNotOpened) {
  WriteFileText(folder / "blocker", "not a folder");
  // The parent of this path is a regular file, so no folder can be made there. OpenKey answers
  // false instead of raising, and the store stays without an open key, as the next error shows.
  TRegistry store(folder / "blocker" / "settings");
  EXPECT_FALSE(store.OpenKey(kKey, true));
  EXPECT_EQ(ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 1); }), "Failed to set data for 'Fullscreen'");
  EXPECT_EQ(ReadFileText(folder / "blocker"), "not a folder");
}

TEST_F(SettingsStoreTest, RefusedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  TRegistry store = OpenStore();
  store.WriteInteger("Fullscreen", 1);
  const std::string before = ReadFileText(file);
  std::string error;
  {
    FileSizeLimit diskRefusesToGrowFiles;
    error = ComponentErrorOf([&] { store.WriteInteger("Fullscreen", 0); });
  }
  // With a key open, the message carries the path and the system's reason after the general text,
  // unlike a write with no key open.
  EXPECT_EQ(error, "Failed to set data for 'Fullscreen': cannot write " + file.string() + ": File too large");
  EXPECT_EQ(ReadFileText(file), before);
  EXPECT_EQ(NamesIn(file.parent_path()), std::set<std::string>{"settings"});
}

// One setting of XDG_CONFIG_HOME and the path it leads to. A null configHome stands for an unset
// variable, which is distinct from an empty one.
struct Location {
  const char* label;
  const char* configHome;
  const char* expected;
};
class LocationTest : public ::testing::TestWithParam<Location> {};

TEST_P(LocationTest, UserStoreLivesUnderTheConfigurationFolder) {
  // Both variables are set before the store is asked for, so the result does not depend on the
  // account that runs the tests.
  ScopedVariable home("HOME", "/home/zibbo");
  ScopedVariable config("XDG_CONFIG_HOME", GetParam().configHome);
  EXPECT_EQ(TRegistry::ForCurrentUser().FileName(), GetParam().expected);
}

// An absolute folder is used as it stands. In the other rows the path falls back to HOME plus
// .config, here /home/zibbo/.config.
INSTANTIATE_TEST_SUITE_P(
    Folders, LocationTest,
    ::testing::Values(Location{"xdg_config_home", "/srv/config", "/srv/config/zibbo-rure/settings"},
                      Location{"unset", nullptr, "/home/zibbo/.config/zibbo-rure/settings"},
                      Location{"empty", "", "/home/zibbo/.config/zibbo-rure/settings"},
                      Location{"relative_is_ignored", "config", "/home/zibbo/.config/zibbo-rure/settings"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
