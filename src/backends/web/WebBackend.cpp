/*
 * Builds the devices and passes them on to ui_ and to the bundle devices_.
 */
#include "backends/web/WebBackend.h"

WebBackend::WebBackend(int framesPerSecond, std::filesystem::path settingsFile)
    : canvas_(framesPerSecond),
      settings_(std::move(settingsFile)),
      ui_(clock_, canvas_, keyboard_),
      devices_{clock_, canvas_, audio_, input_, feedback_, ui_} {}
