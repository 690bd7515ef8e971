#include "files/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "text/Utf8Decode.h"

namespace {

// What the opened file is: 0 when it is a regular file of at most `largest`
// bytes, and then its size.
int Examine(int fd, std::size_t largest, std::size_t& size) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return errno;
  if (S_ISDIR(status.st_mode)) return EISDIR;
  if (!S_ISREG(status.st_mode)) return kNotARegularFile;
  if (std::uintmax_t(status.st_size) > largest) return EFBIG;
  size = std::size_t(status.st_size);
  return 0;
}

// The rest of the file, which may have grown since it was looked at, or
// (as files of the kernel's do) say a size of 0 and hold more.
int ReadAll(int fd, std::string& text, std::size_t largest) {
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (std::size_t(got) > largest - text.size()) return EFBIG;
    text.append(buffer, std::size_t(got));
  }
}

}  // namespace

int ReadFileText(const std::filesystem::path& file, std::string& text, std::size_t largest) {
  text.clear();
  // Opened without blocking: a named pipe would wait in open() for a writer.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return errno;
  std::size_t size = 0;
  int error = Examine(fd, largest, size);
  if (error == 0) {
    text.reserve(size);
    error = ReadAll(fd, text, largest);
  }
  ::close(fd);
  if (error != 0) std::string().swap(text);
  return error;
}

std::string ReadFailure(int error, std::string_view kind, std::size_t largest) {
  if (error == kNotARegularFile) return "not a regular file (a named pipe, a device or a socket)";
  if (error == EFBIG) return "larger than " + std::string(kind) + " can be (" + std::to_string(largest) + " bytes)";
  return std::strerror(error);
}

std::string Printable(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = NextCodePoint(text, at);
    const std::string_view bytes = text.substr(start, at - start);
    // A malformed sequence reads as U+FFFD and one byte.
    const bool malformed = c == kReplacementCharacter && bytes != "\xEF\xBF\xBD";
    if (malformed || c < 0x20 || (c >= 0x7F && c < 0xA0)) {
      for (const unsigned char byte : bytes) {
        shown += "\\x";
        shown += kHex[byte >> 4];
        shown += kHex[byte & 0xF];
      }
    } else {
      shown += bytes;
    }
  }
  return shown;
}

std::string Quoted(std::string_view text) { return "'" + Printable(text) + "'"; }
