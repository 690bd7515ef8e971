/*
 * Replaces a file by writing a temporary one beside it, flushing that to disk and renaming it over
 * the target. The flush comes before the rename, so that the name does not come to point at
 * contents still unwritten. A failure up to the rename raises ComponentError and leaves the target
 * as it was.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "platform/ComponentError.h"

namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, int error) {
  throw ComponentError("cannot write " + file.string() + ": " + std::strerror(error));
}

bool WriteAll(int fd, std::string_view contents) {
  // write may take fewer bytes than asked: 4 of 10 leave the last 6 for the next turn.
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

}  // namespace

void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents) {
  const std::filesystem::path folder = file.parent_path();
  if (!folder.empty()) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail(file, error.value());
  }
  const std::string pattern = file.string() + ".XXXXXX";
  // mkstemp fills in the X's in place, so it needs a writable copy with the terminating null.
  std::vector<char> name(pattern.c_str(), pattern.c_str() + pattern.size() + 1);
  const int fd = ::mkstemp(name.data());
  if (fd < 0) Fail(file, errno);
  int error = 0;
  if (!WriteAll(fd, contents) || ::fsync(fd) != 0) error = errno;
  // Closed after a failure too, but the first error is the one reported.
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(name.data(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(name.data());
    Fail(file, error);
  }
  FlushFolder(folder);
}
