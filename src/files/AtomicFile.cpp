#include "files/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ComponentError.h"

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
  throw ComponentError("cannot write " + file.string() + ": " + std::strerror(error));
}

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(std::size_t(written));
  }
  return true;
}

// Makes the rename itself survive a power cut. Some file systems cannot
// flush a folder; the new file is in place all the same, so that is no error.
void FlushFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The file a chain of symbolic links ends at; the file itself when it is
// none. A loop is left for the write to report.
std::filesystem::path LinkTarget(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int hops = 0; hops < 40; ++hops) {
    std::error_code error;
    if (!std::filesystem::is_symlink(target, error)) return target;
    const std::filesystem::path link = std::filesystem::read_symlink(target, error);
    if (error) return target;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return target;
}

// "PREFIX" followed by the six letters and digits mkstemp puts in.
bool IsTemporaryName(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (char c : name.substr(prefix.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path().empty() ? "." : file.parent_path(), error)) {
    const std::string candidate = entry.path().filename().string();
    if (!entry.is_regular_file(error) || entry.is_symlink(error)) continue;
    if (IsTemporaryName(candidate, "." + name + ".")) std::filesystem::remove(entry.path(), error);
  }
}

// Gives a file opened with O_TMPFILE a name of the pattern's form ("XXXXXX"
// at its end becoming six letters and digits); 0, or the reason it failed.
int NameUnnamedFile(int fd, std::vector<char>& name) {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  std::random_device random;
  const std::size_t suffix = std::strlen(name.data()) - 6;
  for (int tries = 0; tries < 100; ++tries) {
    for (std::size_t i = suffix; i < suffix + 6; ++i) name[i] = kLetters[random() % (sizeof kLetters - 1)];
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.data(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

}  // namespace

void WriteFileAtomically(const std::filesystem::path& link, std::string_view contents) {
  const std::filesystem::path file = LinkTarget(link);
  const std::filesystem::path folder = file.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(file, error.value());
  }
  RemoveStaleTemporaries(file);
  const std::string pattern = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
  // Where the system allows, the new text is written to a file with no name
  // that is named only once it is whole, just before the rename: a program
  // killed while writing leaves nothing behind.
  int fd = ::access("/proc/self/fd", F_OK) == 0
               ? ::open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600)
               : -1;
  bool named = fd < 0;
  if (named) fd = ::mkstemp(name.data());
  if (fd < 0) Fail(file, errno);
  int error = 0;
  struct stat old {};
  if (::stat(file.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (error == 0 && (!WriteAll(fd, contents) || ::fsync(fd) != 0)) error = errno;
  if (error == 0 && !named) named = (error = NameUnnamedFile(fd, name)) == 0;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(name.data(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    if (named) ::unlink(name.data());
    Fail(file, error);
  }
  FlushFolder(folder);
}

FileWriteLock::FileWriteLock(const std::filesystem::path& file) {
  const std::filesystem::path folder = LinkTarget(file).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  folder_ = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0) return;
  while (::flock(folder_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    ::close(folder_);
    folder_ = -1;
    return;
  }
}

FileWriteLock::~FileWriteLock() {
  if (folder_ >= 0) ::close(folder_);  // closing lets the lock go
}
