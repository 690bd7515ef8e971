#include "files/FileText.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

int ReadFileText(const std::filesystem::path& file, std::string& text, std::size_t limit) {
  text.clear();
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  char buffer[65536];
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) error = errno;
    if (got <= 0) break;
    text.append(buffer, std::size_t(got));
    if (text.size() > limit) {
      error = EFBIG;
      break;
    }
  }
  ::close(fd);
  return error;
}

std::string Printable(std::string_view text) {
  static const char kHex[] = "0123456789abcdef";
  std::string shown;
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7F) {
      shown += "\\x";
      shown += kHex[c >> 4];
      shown += kHex[c & 0xF];
    } else {
      shown += char(c);
    }
  }
  return shown;
}
