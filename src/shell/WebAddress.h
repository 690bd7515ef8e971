#pragma once
#include <string>

// The project's page, named when the player has set none.
constexpr char kDefaultWebAddress[] = "https://example.org/";

// The maker's page: the address the menu's "Visit Vostrak Web!" opens and
// the game end names. The command line's address wins over the stored one;
// with neither, or with a settings file that cannot be read, the default.
std::string LookUpWebAddress(const std::string& commandLineAddress);
