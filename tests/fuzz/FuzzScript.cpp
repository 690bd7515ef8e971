// Any text as an input script: it reads, or it is refused with the file,
// the line and the reason.
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "replay/Script.h"
#include "shell/ScriptedNames.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ScriptNames names = GameScriptNames();
  const std::string text(reinterpret_cast<const char*>(data), size);
  try {
    for (const ScriptEvent& event : ParseScript(text, "fuzz.txt", names)) FuzzCheck(event.pass >= 0 && event.line > 0);
  } catch (const ScriptError& error) {
    FuzzCheckRefusal(error.what(), "fuzz.txt:");
  }
  return 0;
}
