// Any text as the settings file: read or refused with the file and line;
// what is read writes out again as a file that reads the same.
#include <cstdint>
#include <string>

#include "files/SettingsDocument.h"
#include "fuzz/FuzzCheck.h"
#include "platform/ComponentError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > SettingsDocument::kLargestFile) return 0;
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    SettingsDocument document = SettingsDocument::Parse(text, "settings");
    FuzzCheck(!document.Changed());
    document.Set("Software\\Vostrak\\Rezavaviz", "Fullscreen", 1);
    const std::string written = document.Format();
    const SettingsDocument again = SettingsDocument::Parse(written, "settings");
    const SettingsKey* key = again.Find("software\\vostrak\\rezavaviz");
    FuzzCheck(key && key->Find("fullscreen") && key->Find("fullscreen")->data == document.Find("Software\\Vostrak\\Rezavaviz")->Find("Fullscreen")->data);
  } catch (const ComponentError& error) {
    FuzzCheckRefusal(error.what(), "settings:");
  }
  return 0;
}
