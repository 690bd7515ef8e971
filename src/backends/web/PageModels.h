#pragma once
#include <string>

#include "components/Dialog.h"
#include "components/TMenuItem.h"

// What the page draws, as JSON: the page builds its HTML from these and
// keeps no state of its own, so the program stays the one owner.

// The menu bar: its items, each with its items' names, captions,
// shortcuts, check marks and separators.
std::string MenuJson(const TMainMenu& menu, bool shown);
// A dialog: caption, client size and the controls in tab order, each with
// its place (from the client's corner), caption, state and whether it has
// the focus or is the button Enter presses.
std::string DialogJson(const Dialog& dialog);
