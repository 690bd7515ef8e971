#pragma once
#include <deque>

#include "platform/UiEvent.h"
#include "replay/Script.h"
#include "replay/ScriptedInput.h"

// The window-system messages one script line stands for, queued in the order
// a keyboard sends them; held keys go down and up in keys as they do.
void ExpandScriptEvent(const ScriptEvent& event, ScriptedInput& keys, std::deque<UiEvent>& queue);
