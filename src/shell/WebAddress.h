#pragma once
#include <string>
#include <string_view>

#include "shell/BrowserAddress.h"
#include "shell/StoredChoices.h"

// The maker's page that "Visit Vostrak Web!" opens and the ending names.
// It comes from the command line (--web-address), else from the settings
// file (its row of StoredChoiceTable, read each time it is used), else it
// is our own default.
inline constexpr std::string_view kDefaultWebAddress = "https://example.org/";

struct WebAddress {
  enum class Source { CommandLine, Settings, Default };
  std::string text;
  Source source = Source::Default;
  std::string file;  // the settings file it came from
  bool acceptable = false;  // IsBrowserAddress(text)
};

// Looks the address up; commandLine is --web-address's value, empty when
// it was not given, and store the run's settings (none: nothing is read).
// A settings file that cannot be read raises its error.
WebAddress LookUpWebAddress(const std::string& commandLine, const SettingsStore& store);

// The message box text that refuses an address, naming where it came from.
std::string RefusedWebAddressMessage(const WebAddress& address);
