#include "shell/WebAddress.h"

#include "platform/ComponentError.h"
#include "platform/TRegistry.h"

namespace {
// Where the address is kept in the player's settings.
const char* const kWebKey = "\\Software\\Vostrak\\Web";
const char* const kAddressValue = "Address";
}  // namespace

std::string LookUpWebAddress(const std::string& commandLineAddress) {
  if (!commandLineAddress.empty()) return commandLineAddress;
  // The game end reads the address every frame; a broken settings file is
  // the options dialog's to report, not a reason to stop the ending.
  try {
    TRegistry settings = TRegistry::ForCurrentUser();
    if (settings.OpenKey(kWebKey, false) && settings.ValueExists(kAddressValue)) {
      std::string stored = settings.ReadString(kAddressValue);
      if (!stored.empty()) return stored;
    }
  } catch (const ComponentError&) {
  }
  return kDefaultWebAddress;
}
