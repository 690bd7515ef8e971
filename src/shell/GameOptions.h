#pragma once
#include <string>
#include <vector>

#include "scenes/Language.h"
#include "shell/ControlKeys.h"
#include "shell/StoredChoices.h"

// What a run starts with: the command line's choices over the player's
// stored ones (ResolveChoices, by the rows of StoredChoiceTable, each of
// which names its field here). The defaults are the game as it always was:
// loading screen, full screen, sound on, Turkish, today's keys.
struct GameOptions {
  bool startWindowed = false;
  bool noSound = false;
  bool skipLoading = false;
  bool softenFlashes = false;  // flashes and fades at most half-way (also a stored setting)
  bool showFps = false;
  bool forceFeedback = true;
  int scale = 1;  // the window's, in whole factors
  Language language = Language::Turkish;
  ControlKeys controls = ControlKeys::Today();
  std::string webAddress;  // the maker's page, overriding the stored one
  // Stored values that could not be used, reported as the game window opens.
  std::vector<std::string> settingsProblems;
  // Where the player's choices are kept, as the program decides; none: they
  // are neither read nor stored (the game as built for tests).
  SettingsStore settings;
};
