#pragma once
#include <filesystem>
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
  std::filesystem::path file_;
  std::string kept_;
};
