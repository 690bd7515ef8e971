#pragma once
#include <string>

// Opens an address in the desktop's web browser through xdg-open. The
// address is handed over as one argument, never through a shell, so no
// address can run a command. An empty address opens nothing.
void OpenUrlInBrowser(const std::string& url);
