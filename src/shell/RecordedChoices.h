#pragma once
#include <string>
#include <vector>

#include "replay/ReplayChecks.h"
#include "shell/GameOptions.h"
#include "shell/StoredChoices.h"

// A recording carries the stored choices that change play or the picture
// (the rows of StoredChoiceTable marked recorded), so that it replays the
// same on any machine: a replay plays with what the recording carries, and
// with the defaults where it carries nothing, never with the settings of the
// player who watches it.

// A value as a recording spells it, which is how the settings file spells
// it; raises std::invalid_argument saying what the row takes.
ChoiceValue RecordedChoiceValue(const StoredChoice& row, const std::string& text);

// The recorded rows' values this run plays with, as the settings file spells
// them, in the table's order. A row read when used has the run's own value
// when the command line gave one, else the stored one, else its default.
std::vector<RecordedChoice> ChoicesToRecord(const GameOptions& game);

// A settings store in memory that holds the recording's choices and nothing
// else; a replay reads it in place of the player's settings, and what the
// replay changes (the menu's switches, the options dialog) stays in it. A
// line that names no recorded row, or a value the game cannot use, raises
// ScriptError "FILE:LINE: reason".
SettingsStore ReplaySettings(const std::vector<RecordedChoice>& choices, const std::string& fileName);
