#pragma once
#include <filesystem>
#include <string>

// Which file a path names, so that two spellings of one file (a symlink,
// "./", a relative and an absolute path, a hard link) compare equal: the
// device and inode of a file that exists, else its absolute path with the
// symlinks of the part that exists resolved and "." and ".." taken out.
struct FileIdentity {
  bool exists = false;
  unsigned long long device = 0, inode = 0;
  std::string path;  // for a file that does not exist yet

  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const std::filesystem::path& file);
