#pragma once
#include <deque>

#include "platform/UiEvent.h"
#include "replay/Script.h"
#include "replay/ScriptedInput.h"

// The window-system messages one script line stands for, queued in the order
// a keyboard sends them; held keys go down and up in keys as they do.
void ExpandScriptEvent(const ScriptEvent& event, ScriptedInput& keys, std::deque<UiEvent>& queue);

// Meets a dialog the game opens at the pass as the script says: with the
// ending the script holds for that pass, at once; in a recording that holds
// none (one made before dialogs were recorded), with Cancel at once. False,
// the dialog left open, for a plain script with no ending for it: its keys
// drive the dialog.
bool EndDialogAsScripted(Dialog& dialog, ScriptedInput& script, int pass, bool recording);
