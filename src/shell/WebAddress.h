#pragma once
#include <string>
#include <string_view>

// The project's page, named when the player has set none.
constexpr char kDefaultWebAddress[] = "https://example.org/";

// Where an address came from, for the message that refuses it.
enum class WebAddressSource { CommandLine, Settings, Default };

struct FoundWebAddress {
  std::string text;
  WebAddressSource source = WebAddressSource::Default;
};

// The maker's page: the address the menu's "Visit Vostrak Web!" opens and
// the game end names. The command line's address wins over the stored one;
// with neither, or with a settings file that cannot be read, the default.
FoundWebAddress FindWebAddress(const std::string& commandLineAddress);
std::string LookUpWebAddress(const std::string& commandLineAddress);

// Whether a browser may be handed the address: an absolute http or https
// address, "scheme://host..." with a host that is there, and no blank or
// control character anywhere. Anything else (an option such as "-h", a
// file path, "file:" or "javascript:" addresses) is refused, since
// xdg-open would act on it as it is.
bool IsBrowserAddress(std::string_view address);

// The message box text that refuses an address, naming where it came from:
// the option, or the setting [Software\Vostrak\Web] "Address" and its file.
std::string RefusedWebAddressMessage(const FoundWebAddress& address);
