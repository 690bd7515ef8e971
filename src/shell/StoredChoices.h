#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "components/TRegistry.h"
#include "scenes/Language.h"
#include "shell/ControlKeys.h"

// Where the game keeps what a player chose: the options dialog's two values
// and, beside them, what the original forgot at every start: the display
// mode, sound, the frame-rate display, the window's scale, the language and
// the controls (ControlKeys.h). Each is written only when the player makes
// the choice, and read at the next start; the command line overrides them
// for one run.
inline constexpr const char* kOptionsKey = "\\Software\\Vostrak\\Rezavaviz";
inline constexpr const char* kControlsKey = "\\Software\\Vostrak\\Rezavaviz\\Controls";

inline constexpr const char* kFullScreenValue = "Fullscreen";
inline constexpr const char* kForceFeedbackValue = "ForceFeedback";
inline constexpr const char* kSoundValue = "Sound";
inline constexpr const char* kShowFpsValue = "ShowFPS";
inline constexpr const char* kScaleValue = "Scale";
inline constexpr const char* kLanguageValue = "Language";
inline constexpr int kLargestScale = 16;

// Opens the settings store; each use opens its own, as the original made a
// registry object wherever it needed one.
using SettingsStore = std::function<TRegistry()>;

struct StoredChoices {
  std::optional<bool> fullScreen, forceFeedback, sound, showFps;
  std::optional<int> scale;
  std::optional<Language> language;
  ControlKeys controls = ControlKeys::Today();  // today's keys where none are stored
  // "FILE:LINE: what is wrong" for each value that could not be used and
  // was left out.
  std::vector<std::string> problems;
};

// What is stored. A settings file that cannot be read at all gives nothing
// and no problem: the options dialog reports it as the program starts.
StoredChoices ReadStoredChoices(const SettingsStore& store);

// Stores one value below the key, making the key if need be; raises
// ComponentError when it cannot be written.
void StoreValue(const SettingsStore& store, const char* key, const char* name, std::int32_t value);
void StoreValue(const SettingsStore& store, const char* key, const char* name, std::string_view value);
