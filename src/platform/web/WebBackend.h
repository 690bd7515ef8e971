#pragma once
#include "platform/Backend.h"
#include "platform/web/WebAudio.h"
#include "platform/web/WebCanvas.h"
#include "platform/web/WebClock.h"
#include "platform/web/WebKeyboard.h"
#include "platform/web/WebSettings.h"
#include "platform/web/WebUi.h"

// The game in a web page: the canvas, Web Audio, the page's keys, its
// clock and localStorage for the settings file.
class WebBackend {
 public:
  WebBackend(int framesPerSecond, std::filesystem::path settingsFile);
  Backend& Devices() { return devices_; }
  WebUi& Ui() { return ui_; }

 private:
  WebClock clock_;
  WebCanvas canvas_;
  WebAudio audio_;
  WebKeyboard keyboard_;
  NoForceFeedback feedback_;
  WebSettings settings_;
  WebUi ui_;
  Backend devices_;
};
