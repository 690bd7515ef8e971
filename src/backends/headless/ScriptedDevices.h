#pragma once
// A headless run's devices: keys held by the script, effects written to the trace.
#include "replay/RecordingFeedback.h"
#include "replay/ScriptedInput.h"
