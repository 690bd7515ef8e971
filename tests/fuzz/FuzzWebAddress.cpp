// Any text as the maker's page: an address handed to the browser is never
// one that xdg-open could take for an option, a file or a command.
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "shell/BrowserAddress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view address(reinterpret_cast<const char*>(data), size);
  if (!IsBrowserAddress(address)) return 0;
  for (char c : address) FuzzCheck(static_cast<unsigned char>(c) > 0x20 && c != 0x7F);
  const std::string_view scheme = address.substr(0, address.find(':'));
  FuzzCheck(scheme.size() == 4 || scheme.size() == 5);
  FuzzCheck(address.substr(scheme.size(), 3) == "://");
  return 0;
}
