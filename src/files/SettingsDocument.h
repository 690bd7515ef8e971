#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

// The contents of the settings file: keys, each a path of names below the
// user's root, holding named values that are 32-bit integers or strings.
// Names are matched without regard to the case of ASCII letters and keep
// the case they were created with, as registry names do.
//
// A document read from a file keeps the file's own lines: comments, blank
// lines and the order of keys and values come back as they were, and only
// values that changed, and what was added, are written anew.
struct SettingsValue {
  std::string name;
  std::variant<std::int32_t, std::string> data;
  int line = 0;  // where the file that was read holds it; 0 for a value made since
};

class SettingsKey {
 public:
  explicit SettingsKey(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }  // names joined by '\'; "" is the root
  const std::vector<SettingsValue>& Values() const { return values_; }
  const SettingsValue* Find(std::string_view name) const;

 private:
  friend class SettingsDocument;
  // Adds or replaces a value; false when it held that already.
  bool Set(std::string_view name, std::variant<std::int32_t, std::string> data);

  std::string path_;
  std::vector<SettingsValue> values_;
  std::unordered_map<std::string, std::size_t> byName_;  // lower-case name -> value
  std::vector<bool> edited_;                             // by value: changed since it was read
  std::size_t fromFile_ = 0;                             // the first values came from lines of the file
};

class SettingsDocument {
 public:
  // Longer key paths and bigger files than any real settings file holds are
  // refused: they can only be damage or mischief.
  static constexpr std::size_t kLongestKeyPath = 512;
  static constexpr std::size_t kLargestFile = 1 << 20;

  SettingsDocument();

  // The key with that normalised path, or nullptr.
  const SettingsKey* Find(std::string_view path) const;
  // The key, created with every missing key above it.
  const SettingsKey& Create(std::string_view path);
  // Sets a value of a key, creating the key as need be.
  void Set(std::string_view path, std::string_view name, std::variant<std::int32_t, std::string> data);
  // Whether a key or a value was added or changed since the document was made.
  bool Changed() const { return changed_; }

  // The file's text. A new document opens with a comment that explains the
  // format. New keys follow the file's lines: each that holds values, and
  // each other key without subkeys but the root (the rest are implied by
  // their subkeys), in the order they were made.
  std::string Format() const;
  // Reads a file's text, which may open with a UTF-8 byte-order mark; a
  // line that cannot be read raises ComponentError "FILE:LINE: what is
  // wrong".
  static SettingsDocument Parse(std::string_view text, const std::string& fileName);

 private:
  // A line of the file: a comment or blank (key -1), a key's heading
  // (value -1), or a value.
  struct Line {
    std::string text;
    int key = -1;
    int value = -1;
  };

  SettingsKey& CreateKey(std::string_view path);

  std::vector<SettingsKey> keys_;  // the root first
  std::unordered_map<std::string, std::size_t> byPath_;  // lower-case path -> key
  std::vector<Line> lines_;
  bool byteOrderMark_ = false;  // the file read opened with one
  bool changed_ = false;
};

// A key path as given to OpenKey, normalised: the names between
// backslashes, empty names dropped, joined by single backslashes.
std::string NormaliseKeyPath(std::string_view path);
// The path of a subkey below a key.
std::string JoinKeyPath(std::string_view parent, std::string_view child);
