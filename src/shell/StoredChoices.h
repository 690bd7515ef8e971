#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "components/TRegistry.h"
#include "scenes/Language.h"
#include "shell/ControlKeys.h"

struct GameOptions;

// Where the game keeps what a player chose: the options dialog's two values
// and, beside them, what the original forgot at every start: the display
// mode, sound, the frame-rate display, the window's scale, the language, the
// gentler flashes, the controls (ControlKeys.h) and the maker's page. Each
// is written only when the player makes the choice, and read at the next
// start; the command line overrides some for one run. Every one of them is
// a row of one table (StoredChoiceTable): reading, storing, the command
// line, the options dialog, --help and the manual page all walk it.
inline constexpr const char* kOptionsKey = "\\Software\\Vostrak\\Rezavaviz";
inline constexpr const char* kControlsKey = "\\Software\\Vostrak\\Rezavaviz\\Controls";
inline constexpr const char* kWebAddressKey = "\\Software\\Vostrak\\Web";

inline constexpr const char* kFullScreenValue = "Fullscreen";
inline constexpr const char* kForceFeedbackValue = "ForceFeedback";
inline constexpr const char* kSoundValue = "Sound";
inline constexpr const char* kShowFpsValue = "ShowFPS";
inline constexpr const char* kScaleValue = "Scale";
inline constexpr const char* kLanguageValue = "Language";
inline constexpr const char* kSoftenFlashesValue = "SoftenFlashes";
inline constexpr const char* kWebAddressValue = "Address";
inline constexpr int kLargestScale = 16;

// Opens the settings store; each use opens its own, as the original made a
// registry object wherever it needed one.
using SettingsStore = std::function<TRegistry()>;

// One choice's value, of its row's type.
using ChoiceValue = std::variant<bool, int, Language, ActionKeys, std::string>;

// One stored choice: where it is kept, what it holds, what overrides it for
// one run, where the options dialog shows it and the words that explain it.
struct StoredChoice {
  // Flag: a dword, on when not 0. Number: a dword from least to most.
  // Language: "tr" or "en". Keys: one to three key names. Text: any string.
  enum class Type { Flag, Number, Language, Keys, Text };
  const char* key;
  const char* value;
  Type type;
  int least = 0, most = 0;          // a Number's range
  const char* byDefault = nullptr;  // what a first start uses, spelled as the file spells it
  const char* meaning = nullptr;    // what it holds, in --help, the manual page and the README
  // What a value the game cannot use is, and what is used instead, in the
  // problem that names it: "is a window scale from 1 to 16, not 40; scale 1
  // is used". Without otherwise, the problem names the default.
  const char* what = nullptr;
  const char* otherwise = nullptr;
  // Read each time it is used rather than at start; a run sees only the
  // command line's override.
  bool readWhenUsed = false;
  // It changes play or the picture, so a recording carries the value its
  // run played with (RecordedChoices.h); the display mode has a line of its own.
  bool recorded = false;
  // The command-line option that overrides it for one run, or nullptr; its
  // argument (nullptr for a switch, which gives switchValue) and its help.
  const char* option = nullptr;
  const char* argument = nullptr;
  const char* switchValue = nullptr;
  const char* optionHelp = nullptr;
  // Its line in the options dialog, or nullptr. The original's two boxes are
  // read when the dialog is made; every line shows what the game plays with
  // as the dialog opens and is stored when OK changes it.
  const char* dialogLine = nullptr;
  bool dialogReadWhenMade = false;
  // Where a run keeps it.
  ChoiceValue (*now)(const GameOptions& game) = nullptr;
  void (*use)(GameOptions& game, const ChoiceValue& value) = nullptr;
};

std::span<const StoredChoice> StoredChoiceTable();
// The row of that value name; every name the game uses has one.
const StoredChoice& Choice(std::string_view value);

// Values by row, for those that have one.
using ChoiceValues = std::map<const StoredChoice*, ChoiceValue>;

struct StoredChoices {
  ChoiceValues values;
  // "FILE:LINE: what is wrong" for each value that could not be used and
  // was left out.
  std::vector<std::string> problems;
  // The value stored for that row, if one could be used.
  std::optional<ChoiceValue> Stored(std::string_view value) const;
};

// What is stored. A settings file that cannot be read at all gives nothing
// and no problem: the options dialog reports it as the program starts.
StoredChoices ReadStoredChoices(const SettingsStore& store);
// One value as it is stored now, or none. Raises ComponentError when the
// file cannot be read, std::invalid_argument with the reason when the value
// is of the other type or the game cannot use it.
std::optional<ChoiceValue> ReadStoredChoice(const TRegistry& settings, const StoredChoice& choice);

// What a run starts with: the command line's values over the stored ones,
// over what a first start uses.
void ResolveChoices(GameOptions& game, const ChoiceValues& overrides, const StoredChoices& stored);

// A value as the command line gives it; raises std::invalid_argument
// saying what the option takes.
ChoiceValue ParseChoiceArgument(const StoredChoice& choice, const std::string& text);
// A value as the file spells it: "1", "en", "Z Space".
std::string ChoiceText(const StoredChoice& choice, const ChoiceValue& value);
// The row's default, as a value.
ChoiceValue DefaultChoice(const StoredChoice& choice);

// Stores one value below its key, making the key if need be; raises
// ComponentError when it cannot be written.
void StoreChoice(const SettingsStore& store, const StoredChoice& choice, const ChoiceValue& value);
// Stores several values in one write of the file, merged with what it holds
// then: all of them are stored, or, when it raises ComponentError, none.
void StoreChoices(const SettingsStore& store, const ChoiceValues& values);
