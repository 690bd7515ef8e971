#pragma once
// A headless run's devices: keys held by the script, effects written to the trace.
#include "platform/RecordingFeedback.h"
#include "platform/ScriptedInput.h"
