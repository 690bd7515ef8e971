#pragma once
#include <string>

// What the command line changes about a run; the defaults are the game as
// it always was (loading screen, full screen, sound on).
struct GameOptions {
  bool startWindowed = false;
  bool noSound = false;
  bool skipLoading = false;
  bool softenFlashes = false;  // flashes and fades at most half-way (also a stored setting)
  std::string webAddress;  // the maker's page, overriding the stored one
};
