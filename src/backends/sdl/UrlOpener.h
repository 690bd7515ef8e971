#pragma once
#include <string>

// Opens an address in the desktop's web browser through xdg-open, found on
// the PATH. The address is handed over as one argument, never through a
// shell, so no address can run a command; which addresses may be handed
// over at all is the caller's rule. False when xdg-open could not be
// started (not installed, say).
bool OpenUrlInBrowser(const std::string& url);
