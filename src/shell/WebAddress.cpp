#include "shell/WebAddress.h"

#include "platform/TRegistry.h"
#include "platform/TextCase.h"

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

bool IsHostCharacter(char c) {
  const auto byte = static_cast<unsigned char>(c);
  // Letters, digits, '-', '.', an IPv6 literal's brackets and colons, and
  // the bytes of an internationalised name in UTF-8.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '[' || c == ']' || c == ':' || byte >= 0x80;
}

// The host of an authority "[user@]host[:port]"; false when the port is
// not a number or the host is empty or holds a character no host has.
bool IsHostAndPort(std::string_view authority) {
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority;
  if (const auto colon = authority.rfind(':'); colon != std::string_view::npos && authority.back() != ']') {
    const std::string_view port = authority.substr(colon + 1);
    for (char c : port)
      if (c < '0' || c > '9') return false;
    host = authority.substr(0, colon);
  }
  if (host.empty()) return false;
  for (char c : host)
    if (!IsHostCharacter(c)) return false;
  return true;
}

}  // namespace

bool IsBrowserAddress(std::string_view address) {
  for (char c : address)
    if (IsBlankOrControl(c)) return false;
  const auto colon = address.find(':');
  if (colon == std::string_view::npos) return false;
  const std::string_view scheme = address.substr(0, colon);
  if (!EqualsIgnoringCase(scheme, "http") && !EqualsIgnoringCase(scheme, "https")) return false;
  std::string_view rest = address.substr(colon + 1);
  if (!rest.starts_with("//")) return false;
  rest.remove_prefix(2);
  return IsHostAndPort(rest.substr(0, rest.find_first_of("/?#")));
}

WebAddress LookUpWebAddress(const std::string& commandLine) {
  WebAddress found;
  if (!commandLine.empty()) {
    found.text = commandLine;
    found.source = WebAddress::Source::CommandLine;
  } else if (TRegistry settings = TRegistry::ForCurrentUser();
             settings.OpenKey(kWebAddressKey, false) && settings.ValueExists(kWebAddressValue)) {
    found.text = settings.ReadString(kWebAddressValue);
    found.source = WebAddress::Source::Settings;
  } else {
    found.text = kDefaultWebAddress;
  }
  found.acceptable = IsBrowserAddress(found.text);
  return found;
}

std::string RefusedWebAddressMessage(const WebAddress& address) {
  const std::string where = address.source == WebAddress::Source::CommandLine
                                ? std::string("--web-address")
                                : "[Software\\Vostrak\\Web] \"Address\" in " +
                                      TRegistry::ForCurrentUser().FileName().string();
  return "The web address \"" + address.text + "\" (" + where +
         ") is not an http:// or https:// address, so no browser was opened.";
}
