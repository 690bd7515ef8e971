/*
 * Picks the web address from the first source that has one and remembers which it was, so that
 * RefusedWebAddressMessage can tell the player where to correct it. Errors from reading the
 * settings pass through to the caller.
 */
#include "shell/WebAddress.h"

WebAddress LookUpWebAddress(const std::string& commandLine, const SettingsStore& store) {
  WebAddress found;
  found.text = kDefaultWebAddress;
  if (!commandLine.empty()) {
    found.text = commandLine;
    found.source = WebAddress::Source::CommandLine;
  } else if (store) {
    const StoredChoice& address = Choice(kWebAddressValue);
    TRegistry settings = store();
    if (settings.OpenKey(address.key, false))
      if (const std::optional<ChoiceValue> stored = ReadStoredChoice(settings, address)) {
        // Relies on the address row being of type Text; std::get throws for a value of another
        // type.
        found.text = std::get<std::string>(*stored);
        found.source = WebAddress::Source::Settings;
        found.file = settings.ShownName();
      }
  }
  // Checked whatever the source, and a refused text is kept so that the message can quote it.
  found.acceptable = IsBrowserAddress(found.text);
  return found;
}

std::string RefusedWebAddressMessage(const WebAddress& address) {
  const std::string where = address.source == WebAddress::Source::CommandLine
                                ? std::string("--web-address")
                                : "[Software\\Vostrak\\Web] \"Address\" in " + address.file;
  return "The web address \"" + address.text + "\" (" + where +
         ") is not an http:// or https:// address, so no browser was opened.";
}
