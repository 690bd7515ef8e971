/*
 * Keeps registry-style values in a settings file. The only state held between calls is the file's
 * path and the current key's path: each lookup or change loads the file afresh, and a change
 * writes the whole document back. OpenKey must succeed before values can be read or written, since
 * they are looked up in the current key.
 */
#include "platform/TRegistry.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/AtomicFile.h"
#include "platform/ComponentError.h"
#include "platform/SettingsDocument.h"

namespace {

std::string Quote(std::string_view name) { return "'" + std::string(name) + "'"; }

std::filesystem::path HomeFolder() {
  // An empty HOME counts as unset, and the user database is asked instead.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && *user->pw_dir) return user->pw_dir;
  throw ComponentError("cannot find the settings folder: neither XDG_CONFIG_HOME nor HOME is set");
}

[[noreturn]] void FailToRead(const std::filesystem::path& file, int error) {
  throw ComponentError("cannot read " + file.string() + ": " + std::strerror(error));
}

// The whole file, or nullopt when there is none yet: a missing file, or a
// missing folder on its way, simply means nothing was stored.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    FailToRead(file, errno);
  }
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // A signal can interrupt the read before any data arrives; that is no failure, so it is tried
    // again.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close may overwrite errno, so the read's error is saved first.
      const int error = errno;
      ::close(fd);
      FailToRead(file, error);
    }
    if (got == 0) break;
    text.append(buffer, std::size_t(got));
  }
  ::close(fd);
  return text;
}

}  // namespace

TRegistry::TRegistry(std::filesystem::path file) : file_(std::move(file)) {}

TRegistry TRegistry::ForCurrentUser() {
  // The XDG base directory rules say a relative XDG_CONFIG_HOME is to be ignored.
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // HomeFolder runs only when XDG_CONFIG_HOME is unset, empty or relative, so an absolute one
  // works even where no home folder can be found.
  const std::filesystem::path folder = config && config[0] == '/' ? std::filesystem::path(config) : HomeFolder() / ".config";
  return TRegistry(folder / "zibbo-rure" / "settings");
}

SettingsDocument TRegistry::Load() const {
  const std::optional<std::string> text = ReadWholeFile(file_);
  // Without a file the document starts empty, while a file that exists is parsed even if it has no
  // text.
  return text ? SettingsDocument::Parse(*text, file_.string()) : SettingsDocument();
}

// On a false return the current key stays as it was. Errors from loading the file are not turned
// into false: they reach the caller.
bool TRegistry::OpenKey(std::string_view path, bool canCreate) {
  const bool relative = path.empty() || path[0] != '\\';
  // A leading backslash starts from the root. With A\B as the current key, "C" leads to A\B\C but
  // "\C" to C; with no current key, both lead to C.
  const std::string wanted = NormaliseKeyPath(relative && currentKey_ ? JoinKeyPath(*currentKey_, path) : path);
  SettingsDocument document = Load();
  if (const SettingsKey* key = document.Find(wanted)) {
    // The stored path is kept rather than the wanted one, so the spelling is that of the key's
    // creation even if the caller used other letter case.
    currentKey_ = key->path;
    return true;
  }
  if (!canCreate) return false;
  std::string created = document.Create(wanted).path;
  // A key that cannot be saved is a key that could not be created: the
  // registry call answers no, and the write that follows reports it.
  try {
    WriteFileAtomically(file_, document.Format());
  } catch (const ComponentError&) {
    return false;
  }
  currentKey_ = std::move(created);
  return true;
}

std::optional<TRegistry::Data> TRegistry::Lookup(std::string_view name) const {
  if (!currentKey_) return std::nullopt;
  SettingsDocument document = Load();
  SettingsKey* key = document.Find(*currentKey_);
  SettingsValue* value = key ? key->Find(name) : nullptr;
  if (!value) return std::nullopt;
  // The document is a local copy that ends with this call, so its data can be moved out.
  return std::move(value->data);
}

bool TRegistry::ValueExists(std::string_view name) const { return Lookup(name).has_value(); }

int TRegistry::ValueLine(std::string_view name) const {
  if (!currentKey_) return 0;
  SettingsDocument document = Load();
  SettingsKey* key = document.Find(*currentKey_);
  const SettingsValue* value = key ? key->Find(name) : nullptr;
  return value ? value->line : 0;
}

TRegistry::Data TRegistry::Read(std::string_view name) const {
  std::optional<Data> data = Lookup(name);
  if (!data) throw ComponentError("Failed to get data for " + Quote(name));
  return std::move(*data);
}

// The stored type must match: a string that looks like a number is refused, not converted.
std::int32_t TRegistry::ReadInteger(std::string_view name) const {
  const Data data = Read(name);
  if (const auto* number = std::get_if<std::int32_t>(&data)) return *number;
  throw ComponentError("Invalid data type for " + Quote(name));
}

std::string TRegistry::ReadString(std::string_view name) const {
  Data data = Read(name);
  if (auto* text = std::get_if<std::string>(&data)) return std::move(*text);
  throw ComponentError("Invalid data type for " + Quote(name));
}

void TRegistry::Write(std::string_view name, Data data) {
  if (!currentKey_) throw ComponentError("Failed to set data for " + Quote(name));
  SettingsDocument document = Load();
  // Create rather than Find, so a key that has gone from the file since OpenKey is made again.
  document.Create(*currentKey_).Set(name, std::move(data));
  try {
    WriteFileAtomically(file_, document.Format());
  } catch (const ComponentError& error) {
    // The value's name is put before the cause, as the file error alone would not tell which
    // setting was lost.
    throw ComponentError("Failed to set data for " + Quote(name) + ": " + error.what());
  }
}

void TRegistry::WriteInteger(std::string_view name, std::int32_t value) { Write(name, value); }

void TRegistry::WriteString(std::string_view name, std::string_view value) { Write(name, std::string(value)); }
