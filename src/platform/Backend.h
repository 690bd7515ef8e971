#pragma once
#include "platform/AudioOut.h"
#include "platform/Clock.h"
#include "platform/InputDevices.h"
#include "platform/Screen.h"
#include "platform/UiHost.h"

// Everything that touches a device, as one backend provides it.
struct Backend {
  Clock& clock;
  Screen& screen;
  AudioOut& audio;
  InputDevices& input;
  ForceFeedback& feedback;
  UiHost& ui;
};
