#pragma once
#include <ostream>
#include <streambuf>
#include <string>

// A file written as a stream whose every failure is kept with the system's
// reason: opening it, each write of its buffer, the flush and the close.
// After the first failure nothing more is written, and the stream is bad.
class OutputFile : public std::ostream {
 public:
  // Creates or empties the file.
  explicit OutputFile(std::string path);
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Writes out what is buffered and closes the file; false when that or
  // any write before it failed.
  bool Close();
  bool Failed() const { return buffer_.Error() != 0; }
  // "cannot write PATH: reason", once something failed.
  std::string Failure() const;
  const std::string& Path() const { return path_; }

 private:
  class Buffer : public std::streambuf {
   public:
    Buffer();
    void Open(const std::string& path);
    bool Close();
    int Error() const { return error_; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    bool WriteOut();

    int fd_ = -1;
    int error_ = 0;
    char space_[1 << 16];
  };

  std::string path_;
  Buffer buffer_;
};
