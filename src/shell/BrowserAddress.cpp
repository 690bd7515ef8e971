#include "shell/BrowserAddress.h"

#include "text/TextCase.h"

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7F; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// A registered name or IPv4 address: letters, digits, '-' and '.', and the
// bytes of an internationalised name in UTF-8.
bool IsHostName(std::string_view host) {
  if (host.empty()) return false;
  for (char c : host)
    if (!(IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
          static_cast<unsigned char>(c) >= 0x80))
      return false;
  return true;
}

// The inside of "[...]": an IPv6 address, hex groups and colons (with a
// dotted IPv4 tail where it has one).
bool IsIpv6Literal(std::string_view inside) {
  if (inside.find(':') == std::string_view::npos) return false;
  for (char c : inside)
    if (!IsHexDigit(c) && c != ':' && c != '.') return false;
  return true;
}

// Nothing, or a port number from 0 to 65535.
bool IsPort(std::string_view port) {
  if (port.size() > 5) return false;
  unsigned value = 0;
  for (char c : port) {
    if (!IsDigit(c)) return false;
    value = value * 10 + unsigned(c - '0');
  }
  return value <= 65535;
}

// An authority "[user@]host[:port]", where host is a name or a bracketed
// IPv6 address whose bracket closes.
bool IsHostAndPort(std::string_view authority) {
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view rest;
  if (authority.starts_with('[')) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos || !IsIpv6Literal(authority.substr(1, close - 1))) return false;
    rest = authority.substr(close + 1);
  } else {
    const auto colon = authority.find(':');
    if (!IsHostName(authority.substr(0, colon))) return false;
    if (colon != std::string_view::npos) rest = authority.substr(colon);
  }
  return rest.empty() || (rest[0] == ':' && IsPort(rest.substr(1)));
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
