/*
 * Identifies a file by device and inode, falling back to a normalised path when stat fails.
 */
#include "files/FileIdentity.h"

#include <sys/stat.h>

FileIdentity IdentityOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) == 0) return {true, status.st_dev, status.st_ino, {}};
  std::error_code error;
  std::filesystem::path absolute = std::filesystem::absolute(file, error);
  // These overloads report errors instead of throwing; a step that fails keeps the path it was
  // given.
  if (error) absolute = file;
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  if (error) resolved = absolute;
  return {false, 0, 0, resolved.lexically_normal().string()};
}
