#pragma once
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

// The settings file lives in the page's memory; its text is kept in the
// browser's localStorage, in the settings file's own format, so the
// settings survive a reload.
class WebSettings {
 public:
  // Writes the kept text into the settings file, if there is any.
  explicit WebSettings(std::filesystem::path file);
  // Keeps the file's text when it has changed since last kept.
  void Keep();

 private:
  // Which file is there, how long, and when it was written: the settings
  // are written anew and renamed into place, so a change shows here first,
  // and the text is read only then.
  struct Stamp {
    ino_t inode;
    off_t size;
    timespec written;
    bool operator==(const Stamp& other) const {
      return inode == other.inode && size == other.size && written.tv_sec == other.written.tv_sec &&
             written.tv_nsec == other.written.tv_nsec;
    }
  };
  std::optional<Stamp> StampOfFile() const;

  std::filesystem::path file_;
  std::optional<Stamp> stamp_;
  std::string kept_;
};
