#pragma once
#include "backends/web/WebAudio.h"
#include "backends/web/WebCanvas.h"
#include "backends/web/WebClock.h"
#include "backends/web/WebInput.h"
#include "backends/web/WebKeyboard.h"
#include "backends/web/WebRumble.h"
#include "backends/web/WebSettings.h"
#include "backends/web/WebUi.h"
#include "platform/Backend.h"

// The game in a web page: the canvas, Web Audio, the page's keys, pads and
// touch controls, its clock and localStorage for the settings file.
class WebBackend {
 public:
  WebBackend(int framesPerSecond, std::filesystem::path settingsFile);
  Backend& Devices() { return devices_; }
  WebUi& Ui() { return ui_; }
  const WebSettings& Settings() const { return settings_; }

 private:
  WebClock clock_;
  WebCanvas canvas_;
  WebAudio audio_;
  WebKeyboard keyboard_;
  WebInput input_{keyboard_};
  WebRumble feedback_;
  WebSettings settings_;
  WebUi ui_;
  Backend devices_;
};
