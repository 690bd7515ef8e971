#pragma once
#include <ostream>
#include <streambuf>
#include <string>

// A file written as a stream whose every failure is kept with the system's
// reason: opening it, each write of its buffer, the flush and the close.
// After the first failure nothing more is written, and the stream is bad.
//
// A run may write several outputs, and one that cannot be opened must not
// cost the player the others' old contents: opening a file neither empties
// it nor writes to it. What is written is held until Begin, which empties
// the file and starts writing, once the run has opened every output it
// needs; one never begun is left as it was (and one that the opening made
// is removed again).
//
// While it is open, no other run may write the file: a regular file is
// locked (an advisory lock, which every run of the game takes), and a second
// run fails to open it, "another run of the game is writing it".
//
// A write that fails part-way (a full disk, a file-size limit) cuts the
// file back to its last whole line, so that what was written still reads.
class OutputFile : public std::ostream {
 public:
  explicit OutputFile(std::string path);
  ~OutputFile() override;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Empties the file and writes what was held; false when that, or the
  // opening, failed. Later writes go to the file as the buffer fills and at
  // each flush.
  bool Begin();
  // Begins, if that was not done, writes out what is buffered and closes
  // the file; false when that or any write before it failed.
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
    bool Begin();
    bool Close();
    // Closes a file never begun, leaving it as it was; one the opening made
    // is removed.
    void Abandon(const std::string& path);
    bool Begun() const { return begun_; }
    int Error() const { return error_; }

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    bool WriteOut();
    void Write(const char* bytes, std::size_t size);

    int fd_ = -1;
    int error_ = 0;
    bool regular_ = false;  // a regular file, which can be locked and cut
    bool created_ = false;  // made by the opening
    bool begun_ = false;
    std::string held_;            // written before Begin
    long long written_ = 0;       // bytes in the file
    long long wholeLines_ = 0;    // bytes in the file up to the end of its last line
    char space_[1 << 16];
  };

  std::string path_;
  Buffer buffer_;
};
