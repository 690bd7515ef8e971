#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <span>
#include <string_view>
#include <variant>

#include "files/AtomicFile.h"
#include "files/SettingsDocument.h"

// The per-user settings store that stands in for the registry: keys below
// the user's root holding named 32-bit integers (REG_DWORD) and strings,
// kept in a small text file (SettingsDocument.h gives its format).
//
// Opening a key reads the file once; the value calls read what it held
// then. Every change reads the file again and rewrites it atomically, so a
// change is on the disk when the call returns and merges with what another
// program stored meanwhile; a change to nothing writes nothing. A file that
// cannot be read is never overwritten: each call that needs it raises the
// reading error ("FILE:LINE: what is wrong") until the file is mended.
// The rewrite keeps the file's comments and order, writes through a
// symbolic link to its target and keeps the file's permissions.
// Errors are ComponentError, with the original framework's messages.
class TRegistry {
 public:
  // Told the file's whole text each time a change is saved, once it is on
  // the disk, so that a store keeping a copy elsewhere (the page keeps one
  // in the browser's storage) stays in step. A ComponentError it raises
  // fails the change as a write that failed would.
  using Saved = std::function<void(const std::string& text)>;

  // A store that lives in memory alone: text is the whole file's text,
  // shared by every TRegistry made on it, and name stands for the file in
  // messages. Nothing is read from the disk or written to it.
  TRegistry(std::filesystem::path name, std::shared_ptr<std::string> text);
  // shownName names the file in messages, where its path is not where the
  // player keeps it (the page's file stands for the browser's storage).
  explicit TRegistry(std::filesystem::path file, Saved saved = {}, std::string shownName = {});
  // $XDG_CONFIG_HOME/zibbo-rure/settings, by default under ~/.config.
  static TRegistry ForCurrentUser();

  const std::filesystem::path& FileName() const { return file_; }
  // The file as messages name it: its shown name, else its path.
  std::string ShownName() const { return shownName_.empty() ? file_.string() : shownName_; }

  // Opens a key: a path that starts with '\' from the root, any other from
  // the key open now (the root when none is). A missing key is made when
  // canCreate is set, and saved with the first value written below it: an
  // opened key alone writes nothing. Returns false, and the open key stays
  // as it was, when the key is missing and may not be made.
  bool OpenKey(std::string_view path, bool canCreate);
  void CloseKey() { currentKey_.reset(); }

  // The value calls act on the open key. With no key open, no value exists
  // and reading or writing one fails.
  bool ValueExists(std::string_view name) const;
  // "Failed to get data for 'NAME'" when it is missing, "Invalid data type
  // for 'NAME'" when it holds the other type.
  std::int32_t ReadInteger(std::string_view name) const;
  std::string ReadString(std::string_view name) const;
  // The line of the settings file that holds the value, so that a value
  // the game cannot use can be named; 0 when it is not there.
  int ValueLine(std::string_view name) const;
  // Writing replaces a value of either type. "Failed to set data for
  // 'NAME'", with the reason, when the file cannot be written.
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteString(std::string_view name, std::string_view value);

  using Data = std::variant<std::int32_t, std::string>;
  // One value of a change that writes several.
  struct ValueWrite {
    std::string key;  // a path from the root, as OpenKey takes it
    std::string name;
    Data data;
  };
  // Writes several values, each below its own key (made where missing), as
  // one change: when it returns all of them are on the disk, and when it
  // raises, "Failed to set data for 'NAME'" naming the first, none is. The
  // open key stays as it was.
  void WriteValues(std::span<const ValueWrite> writes);

 private:
  SettingsDocument Load() const;
  void Save(const SettingsDocument& document) const;
  // Holds other writers of the file off while a change is made; a store in
  // memory has none.
  std::optional<FileWriteLock> LockForChange() const;
  // The value of that name in the open key, if there is one.
  const SettingsValue* FindValue(std::string_view name) const;
  std::optional<Data> Lookup(std::string_view name) const;
  Data Read(std::string_view name) const;
  void Write(std::string_view name, Data data);

  std::filesystem::path file_;
  Saved saved_;
  std::shared_ptr<std::string> memory_;  // the text of a store in memory, or null
  std::string shownName_;
  std::optional<std::string> currentKey_;  // normalised path of the open key
  mutable std::optional<SettingsDocument> document_;  // as the last open or change read it
};
