/*
 * Keeps settings in a text document that is loaded, changed and saved whole. OpenKey loads it and
 * sets the current key; the reading calls then go through FindValue to that cached copy. A write
 * drops the cache, takes the lock, loads afresh, changes and saves, and caches the result only
 * after the save, so a failed write leaves no unsaved value to be read. A store in memory takes
 * the same path without lock or disk.
 */
#include "components/TRegistry.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "files/AtomicFile.h"
#include "files/FileText.h"
#include "platform/ComponentError.h"

namespace {

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset, and the user database is asked next.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  throw ComponentError("cannot find the settings folder: neither XDG_CONFIG_HOME nor HOME is set");
}

[[noreturn]] void FailToRead(const std::string& file, const std::string& reason) {
  throw ComponentError("cannot read " + file + ": " + reason);
}

}  // namespace

TRegistry::TRegistry(std::filesystem::path file, Saved saved, std::string shownName)
    : file_(std::move(file)), saved_(std::move(saved)), shownName_(std::move(shownName)) {}

// A non-null text is what keeps Load, Save and LockForChange off the disk.
TRegistry::TRegistry(std::filesystem::path name, std::shared_ptr<std::string> text)
    : file_(std::move(name)), memory_(std::move(text)) {}

TRegistry TRegistry::ForCurrentUser() {
  // The XDG base directory rules say a relative XDG_CONFIG_HOME is to be ignored.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // An empty XDG_CONFIG_HOME fails the slash test too and falls back to .config.
  const std::filesystem::path folder = config && config[0] == '/' ? std::filesystem::path(config) : HomeFolder() / ".config";
  return TRegistry(folder / "zibbo-rure" / "settings");
}

// A missing file, or a missing folder on its way, simply means nothing was
// stored yet.
SettingsDocument TRegistry::Load() const {
  if (memory_) return SettingsDocument::Parse(*memory_, file_.string());
  std::string text;
  switch (const int error = ReadFileText(file_, text, SettingsDocument::kLargestFile)) {
    case 0: return SettingsDocument::Parse(text, ShownName());
    case ENOENT:
    case ENOTDIR: return SettingsDocument();
    // Any other error has to raise: an empty document here would let the next write replace a file
    // that exists but could not be read.
    default: FailToRead(ShownName(), ReadFailure(error, "a settings file", SettingsDocument::kLargestFile));
  }
}

void TRegistry::Save(const SettingsDocument& document) const {
  if (!document.Changed()) return;
  const std::string text = document.Format();
  if (memory_) {
    *memory_ = text;
    return;
  }
  WriteFileAtomically(file_, text);
  if (saved_) saved_(text);
}

std::optional<FileWriteLock> TRegistry::LockForChange() const {
  if (memory_) return std::nullopt;
  return std::optional<FileWriteLock>(std::in_place, file_);
}

bool TRegistry::OpenKey(std::string_view path, bool canCreate) {
  // An empty path counts as relative, and testing for it first keeps path[0] from being read.
  const bool relative = path.empty() || path[0] != '\\';
  const std::string wanted = NormaliseKeyPath(relative && currentKey_ ? JoinKeyPath(*currentKey_, path) : path);
  // Dropped before loading, so that if Load raises, later reads try the file again instead of
  // answering from the old copy.
  document_.reset();
  document_ = Load();
  if (const SettingsKey* key = document_->Find(wanted)) {
    currentKey_ = key->Path();
    return true;
  }
  // currentKey_ is still untouched, so the earlier key stays open, now read from the fresh
  // document.
  if (!canCreate) return false;
  // Made where it is needed: the first value written below it saves it, so
  // that a game which only looks at its settings leaves the file alone.
  currentKey_ = document_->Create(wanted).Path();
  return true;
}

const SettingsValue* TRegistry::FindValue(std::string_view name) const {
  if (!currentKey_) return nullptr;
  // The cache is empty after a load or save that raised; while the file stays unreadable, this
  // raises the error again.
  if (!document_) document_ = Load();
  const SettingsKey* key = document_->Find(*currentKey_);
  // An open key can be absent: one that OpenKey made exists only in that copy, and WriteValues
  // replaces the copy with one loaded from the file.
  return key ? key->Find(name) : nullptr;
}

std::optional<TRegistry::Data> TRegistry::Lookup(std::string_view name) const {
  const SettingsValue* value = FindValue(name);
  if (!value) return std::nullopt;
  // Copied out, so the result outlives a later change that replaces the document.
  return value->data;
}

bool TRegistry::ValueExists(std::string_view name) const { return Lookup(name).has_value(); }

int TRegistry::ValueLine(std::string_view name) const {
  const SettingsValue* value = FindValue(name);
  return value ? value->line : 0;
}

TRegistry::Data TRegistry::Read(std::string_view name) const {
  std::optional<Data> data = Lookup(name);
  if (!data) throw ComponentError("Failed to get data for " + Quoted(name));
  return std::move(*data);
}

std::int32_t TRegistry::ReadInteger(std::string_view name) const {
  const Data data = Read(name);
  // Types are not converted: a stored string "5" is an error here, not the number 5.
  if (const auto* number = std::get_if<std::int32_t>(&data)) return *number;
  throw ComponentError("Invalid data type for " + Quoted(name));
}

std::string TRegistry::ReadString(std::string_view name) const {
  Data data = Read(name);
  if (auto* text = std::get_if<std::string>(&data)) return std::move(*text);
  throw ComponentError("Invalid data type for " + Quoted(name));
}

void TRegistry::Write(std::string_view name, Data data) {
  if (!currentKey_) throw ComponentError("Failed to set data for " + Quoted(name));
  document_.reset();
  // Held from the load through the save, so that another writer cannot store something in between
  // that this save would erase.
  const auto lock = LockForChange();
  // Outside the try, so a reading error reaches the caller without the "Failed to set data"
  // prefix.
  SettingsDocument document = Load();
  document.Set(*currentKey_, name, std::move(data));
  try {
    Save(document);
  } catch (const ComponentError& error) {
    throw ComponentError("Failed to set data for " + Quoted(name) + ": " + error.what());
  }
  document_ = std::move(document);
}

void TRegistry::WriteValues(std::span<const ValueWrite> writes) {
  // This also guarantees that writes.front() exists for the error message.
  if (writes.empty()) return;
  document_.reset();
  const auto lock = LockForChange();
  SettingsDocument document = Load();
  // All changes go into one document, so the single save below stores them together; the open key
  // plays no part in the paths.
  for (const ValueWrite& write : writes) document.Set(NormaliseKeyPath(write.key), write.name, write.data);
  try {
    Save(document);
  } catch (const ComponentError& error) {
    throw ComponentError("Failed to set data for " + Quoted(writes.front().name) + ": " + error.what());
  }
  document_ = std::move(document);
}

void TRegistry::WriteInteger(std::string_view name, std::int32_t value) { Write(name, value); }

void TRegistry::WriteString(std::string_view name, std::string_view value) { Write(name, std::string(value)); }
