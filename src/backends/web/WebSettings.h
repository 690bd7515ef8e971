#pragma once
#include <filesystem>

#include "components/TRegistry.h"

// The settings file lives in the page's memory; its text is kept in the
// browser's localStorage, in the settings file's own format, so the
// settings survive a reload.
class WebSettings {
 public:
  // Writes the kept text into the settings file, if there is any.
  explicit WebSettings(std::filesystem::path file);
  // The settings store: each change the game saves is written through to
  // localStorage at once; one the browser refuses fails as a write would.
  TRegistry Open() const;

 private:
  std::filesystem::path file_;
};
