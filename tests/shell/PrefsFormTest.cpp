#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/GameFixture.h"
#include "fixtures/ScopedVariable.h"
#include "fixtures/ScratchFolder.h"
#include "platform/VirtualKeys.h"
#include "shell/PrefsForm.h"
#include "shell/TheZibboRure.h"

namespace {

const char* const kKey = "\\Software\\Vostrak\\Rezavaviz";

// The options dialog beside a game window in full screen, its settings in
// a scratch folder.
class PrefsFormTest : public GameFixture {
 protected:
  std::unique_ptr<Tprefs> CreateDialog() {
    auto dialog = std::make_unique<Tprefs>(application, [this] { return TRegistry(file); });
    dialog->ApplyTo(form.get());
    return dialog;
  }
  // Opens the dialog as the menu does, showing what the game plays with.
  // With no script to steer it, the headless dialog is cancelled at once;
  // the test then works its controls as a player would.
  static void Open(Tprefs& dialog) { dialog.Execute(); }
  // The lines of a settings file's text that hold values, in their order.
  static std::vector<std::string> ValueLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream reader(text);
    for (std::string line; std::getline(reader, line);)
      if (line.starts_with('"')) lines.push_back(line);
    return lines;
  }
  // A value stored as an earlier run would have left it.
  void Store(const char* name, std::int32_t value) {
    TRegistry settings(file);
    settings.OpenKey(kKey, true);
    settings.WriteInteger(name, value);
  }
  std::optional<std::int32_t> Stored(const char* name) {
    TRegistry settings(file);
    if (!settings.OpenKey(kKey, false) || !settings.ValueExists(name)) return std::nullopt;
    return settings.ReadInteger(name);
  }
  // The texts of the error boxes shown since the last call.
  std::vector<std::string> ErrorBoxes() {
    std::vector<std::string> shown;
    for (const std::string& event : application.Events.Take())
      if (event.rfind("message:", 0) == 0) shown.push_back(event.substr(8));
    return shown;
  }
  // OK that cannot store: one error box, the dialog still open, the old
  // file and its folder as they were.
  void ExpectOkRefused(Tprefs& dialog, const std::filesystem::path& oldFile, bool diskRefusesToGrowFiles) {
    const std::string before = ReadFileText(oldFile);
    const std::set<std::string> names = NamesIn(oldFile.parent_path());
    ErrorBoxes();
    dialog.Show();
    // Two changes, so that one OK has more than one value to store.
    dialog.CheckBox2.Click();
    dialog.ComboBox1.Click();
    {
      std::optional<FileSizeLimit> limit;
      if (diskRefusesToGrowFiles) limit.emplace();
      dialog.Button1.Click();
    }
    const std::vector<std::string> shown = ErrorBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].rfind("Failed to set data for 'Fullscreen'", 0), 0u) << shown[0];
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(ReadFileText(oldFile), before);
    EXPECT_EQ(NamesIn(oldFile.parent_path()), names);
  }

  ScratchFolder folder;
  std::filesystem::path file = folder / "zibbo-rure" / "settings";
};

TEST_F(PrefsFormTest, CreatedHiddenWithTheDesignedControls) {
  const auto dialog = CreateDialog();
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(dialog->Caption, "Zibbo Rure Options");
  struct Designed {
    const TControl& control;
    const char* name;
    const char* caption;
    int left, top, width, height, tabOrder;
    const TControl* parent;
    bool enabled;
  };
  const Designed table[] = {
      // The dialog grew for the language, the scale and the controls: the
      // buttons went to its new bottom right, the first group box down.
      {dialog->Button1, "Button1", "OK", 405, 205, 75, 25, 0, nullptr, true},
      {dialog->Button2, "Button2", "Cancel", 317, 205, 75, 25, 1, nullptr, true},
      {dialog->GroupBox1, "GroupBox1", "Secenekler", 8, 8, 233, 185, 2, nullptr, true},
      {dialog->CheckBox2, "CheckBox2", "Start Full Screen", 24, 32, 161, 17, 1, &dialog->GroupBox1, true},
      {dialog->CheckBox1, "CheckBox1", "Force FeedBack Enabled", 24, 56, 161, 17, 0, &dialog->GroupBox1, true},
      {dialog->CheckBox3, "CheckBox3", "Hardware Acceleration", 24, 80, 161, 17, 2, &dialog->GroupBox1, false},
  };
  for (const Designed& row : table) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.control.Name, row.name);
    EXPECT_EQ(row.control.Caption, row.caption);
    EXPECT_EQ(row.control.Left, row.left);
    EXPECT_EQ(row.control.Top, row.top);
    EXPECT_EQ(row.control.Width, row.width);
    EXPECT_EQ(row.control.Height, row.height);
    EXPECT_EQ(row.control.TabOrder, row.tabOrder);
    EXPECT_EQ(row.control.Parent, row.parent);
    EXPECT_EQ(row.control.Enabled, row.enabled);
  }
}

TEST_F(PrefsFormTest, WithNoStoredKeyTheBoxesStayCheckedAndNothingIsWritten) {
  const auto dialog = CreateDialog();
  EXPECT_TRUE(dialog->CheckBox2.Checked);
  EXPECT_TRUE(dialog->CheckBox1.Checked);
  EXPECT_TRUE(dialog->CheckBox3.Checked);
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_FALSE(std::filesystem::exists(file)) << "a start that changes nothing writes nothing";
}

struct StoredBoxes {
  const char* label;
  std::optional<std::int32_t> fullScreen, forceFeedback;
  bool fullScreenChecked, forceFeedbackChecked;
};
class StoredBoxesTest : public PrefsFormTest, public ::testing::WithParamInterface<StoredBoxes> {};

TEST_P(StoredBoxesTest, StoredValuesCheckTheirBoxesExactlyWhenNotZero) {
  const StoredBoxes& c = GetParam();
  if (c.fullScreen) Store("Fullscreen", *c.fullScreen);
  if (c.forceFeedback) Store("ForceFeedback", *c.forceFeedback);
  const auto dialog = CreateDialog();
  EXPECT_EQ(dialog->CheckBox2.Checked, c.fullScreenChecked);
  EXPECT_EQ(dialog->CheckBox1.Checked, c.forceFeedbackChecked);
  EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Values, StoredBoxesTest,
                         ::testing::Values(StoredBoxes{"both_zero", 0, 0, false, false},
                                           StoredBoxes{"both_one", 1, 1, true, true},
                                           StoredBoxes{"any_non_zero", -7, 2, true, true},
                                           StoredBoxes{"only_full_screen_zero", 0, {}, false, true},
                                           StoredBoxes{"only_force_feedback_zero", {}, 0, true, false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The start names every value the game cannot use, with its file and line
// (StoredChoicesTest); the dialog leaves that box as it is and reads on.
TEST_F(PrefsFormTest, AValueOfTheWrongTypeKeepsItsBoxAndTheRestAreRead) {
  TRegistry settings(file);
  settings.OpenKey(kKey, true);
  settings.WriteString("Fullscreen", "1");
  settings.WriteInteger("ForceFeedback", 0);
  const auto dialog = CreateDialog();
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_TRUE(dialog->CheckBox2.Checked);
  EXPECT_FALSE(dialog->CheckBox1.Checked) << "ForceFeedback is read after the damaged value";
}

TEST_F(PrefsFormTest, DamagedFileIsReportedWithItsLineAndNeverOverwritten) {
  const std::string damaged = "[Software\\Vostrak\\Rezavaviz]\n\"Fullscreen\"=dword:zero\n";
  WriteFileText(file, damaged);
  const auto dialog = CreateDialog();
  const std::vector<std::string> shown = ErrorBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].rfind(file.string() + ":2: ", 0), 0u) << shown[0];
  EXPECT_NE(messages.str().find("The Zibbo Rure: " + file.string() + ":2: "), std::string::npos)
      << "the standard error box, captioned with the application title";
  EXPECT_TRUE(dialog->CheckBox2.Checked);
  EXPECT_FALSE(dialog->Visible());

  dialog->Show();
  dialog->Button1.Click();
  EXPECT_EQ(ErrorBoxes(), shown) << "OK refuses to write over it";
  EXPECT_TRUE(dialog->Visible());
  EXPECT_EQ(ReadFileText(file), damaged);
}

struct OkCase {
  const char* label;
  bool fullScreenChecked, forceFeedbackChecked;
  bool fullScreenAfter;
};
class OkTest : public PrefsFormTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTest, OkPutsTheGameInTheModeItsBoxNamesStoresWhatChangedAndCloses) {
  const OkCase& c = GetParam();
  const auto dialog = CreateDialog();
  dialog->Show();
  if (!c.fullScreenChecked) dialog->CheckBox2.Click();
  if (!c.forceFeedbackChecked) dialog->CheckBox1.Click();
  dialog->Button1.Click();
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(form->OptionFullScreen->Checked, c.fullScreenAfter);
  EXPECT_EQ(Screen().FullScreen(), c.fullScreenAfter);
  // The game played in full screen with force feedback on: only an
  // unchecked box is a change.
  EXPECT_EQ(Stored("Fullscreen"), c.fullScreenChecked ? std::nullopt : std::optional<std::int32_t>(0));
  EXPECT_EQ(Stored("ForceFeedback"), c.forceFeedbackChecked ? std::nullopt : std::optional<std::int32_t>(0));
}

INSTANTIATE_TEST_SUITE_P(Boxes, OkTest,
                         // The original toggled whenever the box was checked,
                         // so a checked box sent a full-screen game to a window.
                         ::testing::Values(OkCase{"both_checked_stays_full_screen", true, true, true},
                                           OkCase{"full_screen_unchecked_goes_to_a_window", false, true, false},
                                           OkCase{"force_feedback_unchecked", true, false, true},
                                           OkCase{"both_unchecked", false, false, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_P(OkTest, ForceFeedbackFollowsItsBoxAtOnce) {
  const auto dialog = CreateDialog();
  dialog->Show();
  if (!GetParam().forceFeedbackChecked) dialog->CheckBox1.Click();
  if (!GetParam().fullScreenChecked) dialog->CheckBox2.Click();
  dialog->Button1.Click();
  EXPECT_EQ(form->DXInput.Joystick.ForceFeedback, GetParam().forceFeedbackChecked);
}

// What else OK stores is only what the player changed, and it takes effect
// at once: the language in the menus, the keys in the key table.
TEST_F(PrefsFormTest, OkStoresAndAppliesOnlyTheChangedChoices) {
  const auto dialog = CreateDialog();
  dialog->Show();
  dialog->ComboBox1.Click();  // English
  dialog->KeyFields[4].Value = {'X', 0, 0};
  dialog->ComboBox3.ItemIndex = 2;
  dialog->Button1.Click();
  EXPECT_TRUE(ErrorBoxes().empty());
  const std::string stored = ReadFileText(file);
  EXPECT_NE(stored.find("\"Language\"=\"en\""), std::string::npos) << stored;
  EXPECT_NE(stored.find("[Software\\Vostrak\\Rezavaviz\\Controls]\n\"Fire\"=\"X\"\n\"FireButton\"=dword:3\n"),
            std::string::npos)
      << stored;
  for (const char* untouched : {"\"Up\"", "\"Scale\"", "\"Sound\""}) EXPECT_EQ(stored.find(untouched), std::string::npos) << untouched;
  EXPECT_EQ(form->DXInput.KeyAssigns[4], (std::array<int, 3>{'X', 0, 0}));
  EXPECT_EQ(form->DXInput.FireButton, 2);
  EXPECT_EQ(form->GameStart->Caption, "&Start");
  EXPECT_EQ(form->OptionPrefs->Caption, "Options...");

  dialog->Show();
  dialog->ComboBox1.Click();  // Türkçe again
  dialog->Button3.Click();    // today's controls
  dialog->Button1.Click();
  EXPECT_EQ(form->GameStart->Caption, "&Baslat");
  EXPECT_EQ(form->OptionPrefs->Caption, "Seçenekler...");
  EXPECT_EQ(form->DXInput.KeyAssigns[4], (std::array<int, 3>{'Z', ' ', 0}));
  EXPECT_NE(ReadFileText(file).find("\"Fire\"=\"Z Space\""), std::string::npos);
}

// What a recording keeps of the dialog: each line by its stored choice's
// name and value, and whether OK closed it; taken again, the ending sets
// the lines and clicks OK or Cancel as the player did.
TEST_F(PrefsFormTest, AnEndingRecordedIsTakenAsThePlayerLeftTheDialog) {
  const auto dialog = CreateDialog();
  dialog->Show();
  dialog->ComboBox1.Click();  // English
  dialog->KeyFields[4].Value = {'X', VK_SPACE, 0};
  dialog->ComboBox3.ItemIndex = 2;
  dialog->Button2.Click();
  DialogOutcome ending = *dialog->Outcome();
  EXPECT_FALSE(ending.accepted);
  std::vector<std::string> names;
  for (const auto& [name, value] : ending.values) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"Fullscreen", "ForceFeedback", "Language", "Scale", "Up", "Down", "Left",
                                             "Right", "Fire", "FireButton"}));
  for (const auto& line : {std::pair<std::string, std::string>{"Language", "en"}, {"Fire", "X Space"}, {"FireButton", "3"}})
    EXPECT_NE(std::ranges::find(ending.values, line), ending.values.end()) << line.first;
  EXPECT_EQ(form->OptionPrefs->Caption, "Seçenekler...") << "cancelled: nothing applied";

  dialog->Execute();  // the lines show the game's choices again
  dialog->Show();
  dialog->TakeOutcome(ending);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(form->OptionPrefs->Caption, "Seçenekler...") << "a recorded Cancel applies nothing";
  ending.accepted = true;
  dialog->Show();
  dialog->TakeOutcome(ending);
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(dialog->Outcome(), ending);
  EXPECT_EQ(form->OptionPrefs->Caption, "Options...");
  EXPECT_EQ(form->DXInput.KeyAssigns[4], (std::array<int, 3>{'X', VK_SPACE, 0}));
  EXPECT_EQ(form->DXInput.FireButton, 2);
}

// Each row of the table that names a line in the dialog has a control of
// that caption, and OK stores what that control shows, as its row spells
// it, once the player changed it.
TEST_F(PrefsFormTest, EveryChoiceWithADialogLineIsShownAndStoredByIt) {
  const auto dialog = CreateDialog();
  std::vector<TControl*> lines;
  for (const StoredChoice& choice : StoredChoiceTable()) {
    if (!choice.dialogLine) continue;
    SCOPED_TRACE(choice.value);
    const auto control = std::ranges::find_if(dialog->Controls, [&](const TControl* c) { return c->Caption == choice.dialogLine; });
    ASSERT_NE(control, dialog->Controls.end());
    lines.push_back(*control);
  }
  EXPECT_EQ(lines.size(), std::set<TControl*>(lines.begin(), lines.end()).size()) << "one control for each";
  dialog->Show();
  for (TControl* line : lines) {
    if (auto* box = dynamic_cast<TCheckBox*>(line)) box->Click();
    if (auto* list = dynamic_cast<TComboBox*>(line)) list->Click();
    if (auto* keys = dynamic_cast<KeyField*>(line)) keys->Value = {'Q', 0, 0};
  }
  dialog->Button1.Click();
  EXPECT_TRUE(ErrorBoxes().empty());
  TRegistry settings(file);
  for (const StoredChoice& choice : StoredChoiceTable()) {
    if (!choice.dialogLine) continue;
    SCOPED_TRACE(choice.value);
    ASSERT_TRUE(settings.OpenKey(choice.key, false));
    const std::optional<ChoiceValue> stored = ReadStoredChoice(settings, choice);
    ASSERT_TRUE(stored);
    // The display mode is the game window's own, not a value it keeps.
    const bool mode = std::string_view(choice.value) == kFullScreenValue;
    EXPECT_EQ(mode ? ChoiceValue(form->FullScreen()) : choice.now(form->Chosen()), *stored)
        << "the game plays with what was stored";
    EXPECT_NE(*stored, DefaultChoice(choice)) << "the change was stored";
  }
}

// OK stores what the player changed and nothing else, in one write of the
// file, merged with what another game stored since the dialog opened.
TEST_F(PrefsFormTest, OkWritesOnlyTheChangesInOneWriteAndKeepsWhatAnotherGameStored) {
  int writes = 0;
  Tprefs dialog(application, [&] { return TRegistry(file, [&](const std::string&) { ++writes; }); });
  dialog.ApplyTo(form.get());
  Open(dialog);
  dialog.Button1.Click();
  EXPECT_EQ(writes, 0) << "opening the dialog, and OK without a change, store nothing";

  Open(dialog);
  Store("Sound", 0);  // another game, meanwhile
  dialog.ComboBox1.Click();  // English
  dialog.KeyFields[0].Value = {'W', 0, 0};
  dialog.CheckBox1.Click();  // force feedback off
  writes = 0;
  dialog.Button1.Click();
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(ValueLines(ReadFileText(file)),
            (std::vector<std::string>{"\"Sound\"=dword:0", "\"ForceFeedback\"=dword:0", "\"Language\"=\"en\"",
                                      "\"Up\"=\"W\""}));
}

// In a window, changing only the language stores only the language.
TEST_F(PrefsFormTest, TheDisplayModeIsStoredOnlyWhenItsBoxChanges) {
  form->OptionFullScreen->Click();  // to a window, as --window starts
  ASSERT_FALSE(form->FullScreen());
  const auto dialog = CreateDialog();
  Open(*dialog);
  EXPECT_FALSE(dialog->CheckBox2.Checked) << "the mode of now";
  dialog->ComboBox1.Click();
  dialog->Button1.Click();
  TRegistry settings(file);
  ASSERT_TRUE(settings.OpenKey(kKey, false));
  EXPECT_EQ(settings.ReadString("Language"), "en");
  EXPECT_FALSE(Stored("Fullscreen")) << "its box was not changed";
  EXPECT_FALSE(form->FullScreen());
}

// A value the game could not use, and so played without, is stored anew by
// an OK that keeps what the game plays with, as by one that chose
// Defaults: its message does not come back at the next start.
struct DamagedValueCase {
  const char* label;
  const char* stored;   // a line below its key
  bool controls;        // the line is below the controls' key
  bool defaults;        // Defaults is clicked before OK
  const char* mended;   // the line OK leaves in its place
};
class DamagedValueTest : public PrefsFormTest, public ::testing::WithParamInterface<DamagedValueCase> {};

TEST_P(DamagedValueTest, OkStoresWhatTheGamePlaysWithInItsPlace) {
  const DamagedValueCase& c = GetParam();
  const std::string key = std::string("[Software\\Vostrak\\Rezavaviz") + (c.controls ? "\\Controls" : "") + "]\n";
  WriteFileText(file, "# mine\n" + key + c.stored + "\n");
  const auto dialog = CreateDialog();
  Open(*dialog);
  if (c.defaults) dialog->Button3.Click();
  dialog->Button1.Click();
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(ReadFileText(file), "# mine\n" + key + c.mended + "\n");
  EXPECT_TRUE(ReadStoredChoices([this] { return TRegistry(file); }).problems.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    ::testing::Values(DamagedValueCase{"not_a_key", "\"Fire\"=\"Banana\"", true, false, "\"Fire\"=\"Z Space\""},
                      DamagedValueCase{"not_a_key_with_defaults", "\"Fire\"=\"Banana\"", true, true, "\"Fire\"=\"Z Space\""},
                      DamagedValueCase{"a_digit", "\"Up\"=\"K 1\"", true, false, "\"Up\"=\"K Up Num8\""},
                      DamagedValueCase{"keys_as_a_number", "\"Left\"=dword:7", true, true, "\"Left\"=\"H Left Num4\""},
                      DamagedValueCase{"pad_button", "\"FireButton\"=dword:0", true, false, "\"FireButton\"=dword:1"},
                      DamagedValueCase{"language", "\"Language\"=\"fr\"", false, false, "\"Language\"=\"tr\""},
                      DamagedValueCase{"scale", "\"Scale\"=dword:40", false, false, "\"Scale\"=dword:1"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(PrefsFormTest, CancelClosesAndWritesNothing) {
  Store("Fullscreen", 1);
  Store("ForceFeedback", 1);
  const std::string before = ReadFileText(file);
  const auto dialog = CreateDialog();
  dialog->Show();
  dialog->CheckBox2.Click();
  dialog->CheckBox1.Click();
  dialog->Button2.Click();
  EXPECT_FALSE(dialog->Visible());
  EXPECT_EQ(ReadFileText(file), before);
  EXPECT_TRUE(form->OptionFullScreen->Checked);
}

TEST_F(PrefsFormTest, OkThatCannotMakeTheSettingsFolderLeavesTheDialogOpen) {
  WriteFileText(folder / "blocker", "not a folder");
  file = folder / "blocker" / "settings";
  const auto dialog = CreateDialog();
  ExpectOkRefused(*dialog, folder / "blocker", false);
}

TEST_F(PrefsFormTest, OkThatTheDiskRefusesLeavesTheDialogOpenAndTheOldFileIntact) {
  // "Fullscreen" is not stored yet, so OK has something to write: a value
  // stored as it was already writes nothing.
  Store("ForceFeedback", 0);
  const auto dialog = CreateDialog();
  ExpectOkRefused(*dialog, file, true);
}

TEST_F(PrefsFormTest, HardwareAccelerationBoxTakesNoClick) {
  const auto dialog = CreateDialog();
  dialog->CheckBox3.Click();
  EXPECT_TRUE(dialog->CheckBox3.Checked);
  dialog->CheckBox2.Click();
  EXPECT_FALSE(dialog->CheckBox2.Checked) << "an enabled box does";
}

// The whole program, as the player starts it, with a damaged settings file.
TEST(PrefsAtStartUpTest, DamagedSettingsNeverStopTheGameFromStarting) {
  ScratchFolder folder;
  const std::filesystem::path file = folder / "zibbo-rure" / "settings";
  WriteFileText(file, "garbage\n");
  ScopedVariable config("XDG_CONFIG_HOME", file.parent_path().parent_path().c_str());
  std::ostringstream messages;
  HeadlessBackend backend{60, {}, messages};
  backend.Ui().SetPassLimit(2);
  GameOptions options;
  options.skipLoading = true;
  options.settings = TRegistry::ForCurrentUser;
  bool gameWindow = false;
  RunHooks hooks;
  hooks.gameWindowCreated = [&](TApplication&, TMainForm&) {
    gameWindow = true;
    ASSERT_NE(prefs, nullptr) << "the dialog exists before the game window";
    EXPECT_FALSE(prefs->Visible());
    EXPECT_EQ(Play.Scene, SceneId::Title);
  };
  EXPECT_EQ(RunTheZibboRure(backend.Devices(), options, hooks), 0);
  EXPECT_TRUE(gameWindow);
  EXPECT_EQ(prefs, nullptr);
  EXPECT_NE(messages.str().find(file.string() + ":1: "), std::string::npos) << messages.str();
  EXPECT_EQ(ReadFileText(file), "garbage\n");
}

}  // namespace
