#pragma once
#include <filesystem>
#include <string_view>

// Replaces a file's contents so that a reader, or the next start after a
// crash or power cut, finds either the old file or the new one, never a
// mix: the text goes to a temporary file in the same folder, is flushed to
// the disk, then renamed over the old file. The temporary file has no name
// until it is whole (where the system can make such files), so that a
// program killed while writing leaves none behind. The folder is created when it
// is missing. On failure the old file is untouched, no temporary file is
// left behind, and ComponentError "cannot write FILE: reason" is raised.
//
// A symbolic link is written through: its target gets the new contents
// and the link stays. The new file keeps the old one's permissions (a new
// file is readable by its owner only). Temporary files of our own pattern,
// ".NAME.XXXXXX", that a write killed half-way left behind are removed:
// writers that may run side by side hold a FileWriteLock on the file.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view contents);

// Holds the writers of one file to one at a time, across programs, for as
// long as it lives. A change that reads the file, changes it and writes it
// back holds one throughout, so that two games' changes never undo each
// other, and no writer takes another's temporary file for a stale one. It
// locks the folder the file (or the file a link names) is in, making the
// folder when it is missing; where it cannot, it locks nothing, and the
// write that follows reports why.
class FileWriteLock {
 public:
  explicit FileWriteLock(const std::filesystem::path& file);
  ~FileWriteLock();
  FileWriteLock(const FileWriteLock&) = delete;
  FileWriteLock& operator=(const FileWriteLock&) = delete;

 private:
  int folder_ = -1;
};
