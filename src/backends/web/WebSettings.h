#pragma once
#include <filesystem>

#include "components/TRegistry.h"

// The settings file lives in the page's memory; its text is kept in the
// browser's localStorage, in the settings file's own format and byte for
// byte (a NUL included), so the settings survive a reload and a text the
// game cannot read is refused as the desktop refuses it, and kept. Messages
// name the browser's storage, not the page's file.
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
