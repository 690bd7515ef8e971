#include "files/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

OutputFile::Buffer::Buffer() { setp(space_, space_ + sizeof space_); }

void OutputFile::Buffer::Open(const std::string& path) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) error_ = errno;
}

bool OutputFile::Buffer::WriteOut() {
  const char* next = pbase();
  while (error_ == 0 && next < pptr()) {
    const ssize_t written = ::write(fd_, next, std::size_t(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) error_ = errno;
    else next += written;
  }
  setp(space_, space_ + sizeof space_);
  return error_ == 0;
}

OutputFile::Buffer::int_type OutputFile::Buffer::overflow(int_type c) {
  if (!WriteOut()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
  return traits_type::not_eof(c);
}

int OutputFile::Buffer::sync() { return WriteOut() ? 0 : -1; }

bool OutputFile::Buffer::Close() {
  if (fd_ < 0) return error_ == 0;
  WriteOut();
  // Some file systems report a full disk only here.
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

OutputFile::OutputFile(std::string path) : std::ostream(nullptr), path_(std::move(path)) {
  buffer_.Open(path_);
  rdbuf(&buffer_);
  if (Failed()) setstate(std::ios::badbit);
}

OutputFile::~OutputFile() { buffer_.Close(); }

bool OutputFile::Close() {
  if (!buffer_.Close()) setstate(std::ios::badbit);
  return !Failed();
}

std::string OutputFile::Failure() const { return "cannot write " + path_ + ": " + std::strerror(buffer_.Error()); }
