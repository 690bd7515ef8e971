#pragma once
#include <string>
#include <string_view>

// The maker's page that "Visit Vostrak Web!" opens and the ending names.
// It comes from the command line (--web-address), else from the settings
// file, else it is our own default.
inline constexpr std::string_view kDefaultWebAddress = "https://example.org/";
inline constexpr std::string_view kWebAddressKey = "\\Software\\Vostrak\\Web";
inline constexpr std::string_view kWebAddressValue = "Address";

struct WebAddress {
  enum class Source { CommandLine, Settings, Default };
  std::string text;
  Source source = Source::Default;
  bool acceptable = false;  // IsBrowserAddress(text)
};

// Looks the address up; commandLine is --web-address's value, empty when
// it was not given. A settings file that cannot be read raises its error.
WebAddress LookUpWebAddress(const std::string& commandLine);

// Whether a browser may be handed the address: an absolute http or https
// address, "scheme://host..." with a host that is there, and no blank or
// control character anywhere. Anything else (an option such as "-h", a
// file path, "file:" or "javascript:" addresses) is refused, since
// xdg-open would act on it as it is.
bool IsBrowserAddress(std::string_view address);

// The message box text that refuses an address, naming where it came from.
std::string RefusedWebAddressMessage(const WebAddress& address);
