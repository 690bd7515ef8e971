#include "files/OutputFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Error_'s value for a file another run holds.
constexpr int kWrittenByAnother = -1;

}  // namespace

OutputFile::Buffer::Buffer() { setp(space_, space_ + sizeof space_); }

void OutputFile::Buffer::Open(const std::string& path) {
  // Made only where missing, so that one this opening made can be told from
  // one that held something.
  for (;;) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ >= 0 || errno != ENOENT) break;
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      created_ = true;
      break;
    }
    if (errno != EEXIST) break;
  }
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat status {};
  regular_ = ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
  // A device or a pipe (/dev/null, standard output) may be written by many.
  if (regular_ && ::flock(fd_, LOCK_EX | LOCK_NB) != 0)
    error_ = errno == EWOULDBLOCK ? kWrittenByAnother : errno;
}

void OutputFile::Buffer::Write(const char* bytes, std::size_t size) {
  while (error_ == 0 && size > 0) {
    const ssize_t done = ::write(fd_, bytes, size);
    if (done < 0 && errno == EINTR) continue;
    if (done < 0) {
      error_ = errno;
      // Cut back to the last whole line: a recording or trace cut there
      // still reads up to it. Cutting shorter passes any size limit.
      if (regular_) (void)::ftruncate(fd_, wholeLines_);
      return;
    }
    const char* end = bytes + done;
    for (const char* c = end; c != bytes; --c)
      if (c[-1] == '\n') {
        wholeLines_ = written_ + (c - bytes);
        break;
      }
    written_ += done;
    bytes = end;
    size -= std::size_t(done);
  }
}

bool OutputFile::Buffer::WriteOut() {
  if (begun_) Write(pbase(), std::size_t(pptr() - pbase()));
  else held_.append(pbase(), pptr());
  setp(space_, space_ + sizeof space_);
  return error_ == 0;
}

bool OutputFile::Buffer::Begin() {
  if (begun_ || error_ != 0) return error_ == 0;
  begun_ = true;
  if (regular_ && ::ftruncate(fd_, 0) != 0) error_ = errno;
  Write(held_.data(), held_.size());
  std::string().swap(held_);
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
  Begin();
  WriteOut();
  // Some file systems report a full disk only here.
  if (::close(fd_) != 0 && error_ == 0) error_ = errno;
  fd_ = -1;
  return error_ == 0;
}

void OutputFile::Buffer::Abandon(const std::string& path) {
  if (fd_ < 0) return;
  // A file made here and taken by another run before it was locked is that run's.
  if (created_ && error_ != kWrittenByAnother) ::unlink(path.c_str());
  ::close(fd_);
  fd_ = -1;
}

OutputFile::OutputFile(std::string path) : std::ostream(nullptr), path_(std::move(path)) {
  buffer_.Open(path_);
  rdbuf(&buffer_);
  if (Failed()) setstate(std::ios::badbit);
}

OutputFile::~OutputFile() {
  if (buffer_.Begun()) buffer_.Close();
  else buffer_.Abandon(path_);
}

bool OutputFile::Begin() {
  if (!buffer_.Begin()) setstate(std::ios::badbit);
  return !Failed();
}

bool OutputFile::Close() {
  if (!buffer_.Close()) setstate(std::ios::badbit);
  return !Failed();
}

std::string OutputFile::Failure() const {
  const int error = buffer_.Error();
  return "cannot write " + path_ + ": " +
         (error == kWrittenByAnother ? "another run of the game is writing it" : std::strerror(error));
}
