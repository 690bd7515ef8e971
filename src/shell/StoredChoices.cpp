#include "shell/StoredChoices.h"

#include <stdexcept>

#include "platform/ComponentError.h"

namespace {

// A value that cannot be used, named by its file and line.
class Damaged : public std::runtime_error {
 public:
  Damaged(const TRegistry& settings, const char* name, const std::string& reason)
      : std::runtime_error(settings.FileName().string() + ":" + std::to_string(settings.ValueLine(name)) + ": \"" +
                           name + "\" " + reason) {}
};

// Reads a value when it is there; one that cannot be used is left out and
// becomes a problem, unless the options dialog reports it already.
template <class Read>
void ReadValue(const TRegistry& settings, const char* name, StoredChoices& choices, Read read,
               bool dialogReports = false) {
  if (!settings.ValueExists(name)) return;
  try {
    read();
  } catch (const ComponentError& error) {
    if (!dialogReports) choices.problems.push_back(Damaged(settings, name, std::string("cannot be read: ") + error.what()).what());
  } catch (const Damaged& error) {
    choices.problems.push_back(error.what());
  }
}

void ReadOptions(const TRegistry& settings, StoredChoices& choices) {
  auto flag = [&](const char* name, std::optional<bool>& choice, bool dialogReports = false) {
    ReadValue(settings, name, choices, [&] { choice = settings.ReadInteger(name) != 0; }, dialogReports);
  };
  flag(kFullScreenValue, choices.fullScreen, true);
  flag(kForceFeedbackValue, choices.forceFeedback, true);
  flag(kSoundValue, choices.sound);
  flag(kShowFpsValue, choices.showFps);
  ReadValue(settings, kScaleValue, choices, [&] {
    const std::int32_t scale = settings.ReadInteger(kScaleValue);
    if (scale < 1 || scale > kLargestScale)
      throw Damaged(settings, kScaleValue, "is a window scale from 1 to " + std::to_string(kLargestScale) + ", not " +
                                               std::to_string(scale) + "; scale 1 is used");
    choices.scale = scale;
  });
  ReadValue(settings, kLanguageValue, choices, [&] {
    const std::string code = settings.ReadString(kLanguageValue);
    choices.language = LanguageNamed(code);
    if (!choices.language) throw Damaged(settings, kLanguageValue, "is \"tr\" or \"en\", not \"" + code + "\"; Turkish is used");
  });
}

void ReadControls(const TRegistry& settings, StoredChoices& choices) {
  for (int action = 0; action < kActionCount; ++action) {
    const char* name = kActionNames[std::size_t(action)];
    ReadValue(settings, name, choices, [&] {
      try {
        choices.controls.keys[std::size_t(action)] = ParseActionKeys(settings.ReadString(name));
      } catch (const std::invalid_argument& error) {
        throw Damaged(settings, name, std::string("cannot be used: ") + error.what() + "; today's keys are used");
      }
    });
  }
  ReadValue(settings, kFireButtonName, choices, [&] {
    const std::int32_t button = settings.ReadInteger(kFireButtonName);
    if (button < 1 || button > kPadButtonCount)
      throw Damaged(settings, kFireButtonName, "is a pad button from 1 to " + std::to_string(kPadButtonCount) +
                                                   ", not " + std::to_string(button) + "; button 1 fires");
    choices.controls.fireButton = button - 1;
  });
}

void Store(const SettingsStore& store, const char* key, const char* name,
           const std::function<void(TRegistry&)>& write) {
  TRegistry settings = store();
  if (!settings.OpenKey(key, true)) throw ComponentError("Failed to set data for '" + std::string(name) + "'");
  write(settings);
}

}  // namespace

StoredChoices ReadStoredChoices(const SettingsStore& store) {
  StoredChoices choices;
  try {
    TRegistry settings = store();
    if (settings.OpenKey(kOptionsKey, false)) ReadOptions(settings, choices);
    if (settings.OpenKey(kControlsKey, false)) ReadControls(settings, choices);
  } catch (const ComponentError&) {
    // The whole file is damaged: the options dialog says so at start.
  }
  return choices;
}

void StoreValue(const SettingsStore& store, const char* key, const char* name, std::int32_t value) {
  Store(store, key, name, [&](TRegistry& settings) { settings.WriteInteger(name, value); });
}

void StoreValue(const SettingsStore& store, const char* key, const char* name, std::string_view value) {
  Store(store, key, name, [&](TRegistry& settings) { settings.WriteString(name, value); });
}
