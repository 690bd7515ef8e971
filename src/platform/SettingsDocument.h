#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The contents of the settings file: keys, each a path of names below the
// user's root, holding named values that are 32-bit integers or strings.
// Names are matched without regard to the case of ASCII letters and keep
// the case they were created with, as registry names do.
struct SettingsValue {
  std::string name;
  std::variant<std::int32_t, std::string> data;
  int line = 0;  // where the file that was read holds it; 0 for a value made since
};

struct SettingsKey {
  std::string path;  // names joined by '\', no leading or trailing '\'; "" is the root
  std::vector<SettingsValue> values;

  SettingsValue* Find(std::string_view name);
  void Set(std::string_view name, std::variant<std::int32_t, std::string> data);
};

class SettingsDocument {
 public:
  SettingsDocument();

  // The key with that normalised path, or nullptr.
  SettingsKey* Find(std::string_view path);
  // The key, created with every missing key above it.
  SettingsKey& Create(std::string_view path);

  // The file's text: a comment that explains the format, then each key
  // that holds values, and each other key without subkeys but the root
  // (the rest are implied by their subkeys), in the order they were made.
  std::string Format() const;
  // Reads a file's text; a line that cannot be read raises ComponentError
  // "FILE:LINE: what is wrong".
  static SettingsDocument Parse(std::string_view text, const std::string& fileName);

 private:
  bool HasSubkeys(const SettingsKey& key) const;

  std::vector<SettingsKey> keys_;  // the root first
};

// A key path as given to OpenKey, normalised: the names between
// backslashes, empty names dropped, joined by single backslashes.
std::string NormaliseKeyPath(std::string_view path);
// The path of a subkey below a key.
std::string JoinKeyPath(std::string_view parent, std::string_view child);
